/*
 * Gives every caller the same WindowEvents object, created on the first get().
 */
#include "gui/windowevents.h"

WindowEvents& WindowEvents::get()
{
    static WindowEvents events;
    return events;
}
