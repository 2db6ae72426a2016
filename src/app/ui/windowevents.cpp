/*
 * Hands out the one WindowEvents object, made on first call.
 */
#include "app/ui/windowevents.h"

WindowEvents& WindowEvents::get()
{
    static WindowEvents events;
    return events;
}
