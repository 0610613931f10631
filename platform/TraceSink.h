#pragma once

#include <QString>

// Where a window writes the trace of its work for the developer to read: the
// application hands its debug window to the windows that trace, so a window
// in a lower library never needs the application's own headers.
class TraceSink
{
public:
    virtual ~TraceSink() = default;

    // Empties the trace.
    virtual void ClearTrace() = 0;
    // Appends text to the trace, as it stands.
    virtual void AppendTrace(const QString& text) = 0;
};
