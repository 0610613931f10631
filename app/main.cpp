#include "app/AppStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before Qt starts: it may write caches of its own.
    AppStartup::_KeepRunningPastTheFileSizeLimit();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    return AppStartup::Run();
}
