#pragma once

#include <QIODevice>

// A device for tests that accepts the first `budget` bytes written to it and
// then fails every write, as a full disk or a lost connection would.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 budget = 0)
        : m_budget(budget)
    {
        open(QIODevice::WriteOnly);
    }

    QByteArray written() const { return m_written; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        if (len > m_budget)
            return -1;
        m_budget -= len;
        m_written.append(data, len);
        return len;
    }

private:
    qint64 m_budget;
    QByteArray m_written;
};
