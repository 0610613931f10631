/*
 * The base filter lets every spell through, and its Zero and SyncFilter do nothing.
 */
#include "filters/SLFilter.h"

bool SLFilter::PassesFilter(const std::shared_ptr<ClassSpell>&) const
{
    return true;
}

void SLFilter::Zero() {}

void SLFilter::SyncFilter(const FieldSettings&) {}
