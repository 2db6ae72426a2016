/*
 * Looks up the chart module by fileName(), passing why on for failures.
 */
#include "log/ui/chartmodule.h"

#include "core/modules.h"

ChartModule* ChartModule::get(QString* why)
{
    return core::module<ChartModule>(fileName(), why);
}
