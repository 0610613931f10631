/*
 * Keeps the installed service in a function-local static; without one, instance falls back to a
 * QtDialogService built on first use that lasts until exit.
 */
#include "platform/DialogService.h"

#include "platform/QtDialogService.h"

namespace {

DialogService*& installed()
{
    static DialogService* service = nullptr;
    return service;
}

} // namespace

DialogService::~DialogService() = default;

DialogService& DialogService::instance()
{
    if (DialogService* s = installed())
        return *s;
    static QtDialogService real;
    return real;
}

DialogService* DialogService::install(DialogService* service)
{
    DialogService* previous = installed();
    installed() = service;
    return previous;
}
