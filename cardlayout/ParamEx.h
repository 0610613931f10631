#pragma once

#include <stdexcept>

// The card designer's own exception: a routine that needs a card field key
// was given an empty one. It carries no message.
class ParamEx : public std::runtime_error
{
public:
    ParamEx()
        : std::runtime_error(std::string())
    {
    }
};
