#pragma once

#include "filters/SLFilter.h"

#include <QString>

// Passes the spell records whose name fits a pattern, letter case ignored:
// "ab" only the name ab, "ab*" names beginning with ab, "*ab" names ending
// with ab, "*ab*" names holding ab. An asterisk anywhere else is an ordinary
// character; a pattern made only of asterisks passes every name. The main
// list builds one for each rebuild.
class SLNameFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;

    // The pattern; empty passes every spell record.
    QString nameString;
};
