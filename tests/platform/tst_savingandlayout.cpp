#include "platform/AnchorLayout.h"
#include "platform/PageSetupString.h"
#include "platform/SafeFileWriter.h"

#include "FileSizeLimit.h"
#include "OrvaneTestMain.h"

#include <QComboBox>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>


namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSavingAndLayout : public QObject
{
    Q_OBJECT

private slots:
    void safeSave_replacesOnlyWhenEverythingWasWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.txt");
        QVERIFY(SafeFileWriter::save(path, [](QIODevice& d) { return SafeFileWriter::writeText(d, "old"); }));
        QCOMPARE(ReadAll(path), QByteArray("old"));

        // A writer that fails half-way leaves the old file whole.
        QString error;
        QVERIFY(!SafeFileWriter::save(
            path,
            [](QIODevice& d) {
                SafeFileWriter::writeText(d, "new and lo");
                return false;
            },
            &error));
        QCOMPARE(ReadAll(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file.txt"});

        QVERIFY(SafeFileWriter::save(path, [](QIODevice& d) {
            return SafeFileWriter::writeLines(d, {"a", "b"}, "\r");
        }));
        QCOMPARE(ReadAll(path), QByteArray("a\rb\r"));
    }

    // On a disk that fills up the last buffered bytes fail only when they are
    // flushed: the save must fail then and keep the old file, not replace it
    // with a cut-off one.
    void safeSave_diskFullAtTheLastFlush_keepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.txt");
        QVERIFY(SafeFileWriter::save(path, [](QIODevice& d) { return SafeFileWriter::writeText(d, "old"); }));

        const QByteArray big(5000, 'x');
        bool bodyWroteAll = false;
        QString error;
        {
            orvane_test::FileSizeLimit limit(1000);
            QVERIFY(!SafeFileWriter::save(
                path, [&](QIODevice& d) { return bodyWroteAll = SafeFileWriter::writeBytes(d, big); }, &error));
        }
        // The device took every byte into its buffer; only the flush failed.
        QVERIFY(bodyWroteAll);
        QVERIFY(!error.isEmpty());
        QCOMPARE(ReadAll(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file.txt"});
    }

    void safeSave_missingFolder_fails()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!SafeFileWriter::save(dir.filePath("no/such/folder/file.txt"),
                                      [](QIODevice& d) { return SafeFileWriter::writeText(d, "x"); }, &error));
        QVERIFY(!error.isEmpty());
    }

    void pageSetupString_roundTrips_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4 portrait mm")
            << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12.5, 10, 20),
                           QPageLayout::Millimeter);
        QTest::newRow("Letter landscape inch")
            << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.25, 0.5, 1.0 / 3),
                           QPageLayout::Inch, QMarginsF(0.1, 0.1, 0.1, 0.1));
        QPageLayout custom(QPageSize(QSizeF(244, 151), QPageSize::Point, QString(), QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        custom.setMode(QPageLayout::FullPageMode);
        QTest::newRow("card-sized custom page, full page") << custom;
        // A full page may have margins below the printer's minimum; they are
        // kept as they are, not raised to it.
        QPageLayout fullBelowMinimum(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Point, QMarginsF(12, 12, 12, 12));
        fullBelowMinimum.setMode(QPageLayout::FullPageMode);
        QVERIFY(fullBelowMinimum.setMargins(QMarginsF(0, 3, 0, 6.5)));
        QTest::newRow("full page, margins below the minimum") << fullBelowMinimum;
        QPageLayout landscapeFull(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.5, 0.5),
                                  QPageLayout::Inch, QMarginsF(0.25, 0.25, 0.25, 0.25));
        landscapeFull.setMode(QPageLayout::FullPageMode);
        QVERIFY(landscapeFull.setMargins(QMarginsF(0, 0, 0.125, 0)));
        QTest::newRow("landscape full page, one margin below the minimum") << landscapeFull;
    }
    void pageSetupString_roundTrips()
    {
        QFETCH(QPageLayout, layout);
        const QString setup = PageSetupString::fromPageLayout(layout);
        QVERIFY(!setup.contains(u'\n'));
        const std::optional<QPageLayout> back = PageSetupString::toPageLayout(setup);
        QVERIFY(back.has_value());
        QVERIFY(back->isEquivalentTo(layout));
        QCOMPARE(*back, layout);
        QCOMPARE(back->margins(), layout.margins());
        QCOMPARE(back->minimumMargins(), layout.minimumMargins());
        QCOMPARE(back->mode(), layout.mode());
        QCOMPARE(PageSetupString::fromPageLayout(*back), setup);
    }

    void pageSetupString_unreadable_givesNothing_data()
    {
        QTest::addColumn<QString>("setup");
        const QString good = PageSetupString::fromPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter));
        QVERIFY(PageSetupString::toPageLayout(good).has_value());
        QTest::newRow("empty") << "";
        QTest::newRow("other header") << QString(good).replace("OrvanePageSetup 1", "Other 1");
        QTest::newRow("no size") << QString(good).replace("size=", "sise=");
        QTest::newRow("bad number") << QString(good).replace("margins=1 ", "margins=x ");
        QTest::newRow("three margins") << QString(good).replace("margins=1 1 1 1", "margins=1 1 1");
        QTest::newRow("bad orientation") << QString(good).replace("portrait", "sideways");
        QTest::newRow("bad unit") << QString(good).replace("units=mm", "units=km");
        QTest::newRow("negative width") << QString(good).replace("size=", "size=-");
    }
    void pageSetupString_unreadable_givesNothing()
    {
        QFETCH(QString, setup);
        QVERIFY(!PageSetupString::toPageLayout(setup).has_value());
    }

    void anchorLayout_keepsDistancesToAnchoredEdges_data()
    {
        using A = AnchorLayout;
        QTest::addColumn<int>("anchors");
        QTest::addColumn<QRect>("expected");
        // Design 900 x 700, control at 100,600 80x20; the window grows by 100 x 50.
        QTest::newRow("left top") << int(A::Left | A::Top) << QRect(100, 600, 80, 20);
        QTest::newRow("right bottom") << int(A::Right | A::Bottom) << QRect(200, 650, 80, 20);
        QTest::newRow("left right bottom") << int(A::Left | A::Right | A::Bottom) << QRect(100, 650, 180, 20);
        QTest::newRow("all four") << int(A::Left | A::Top | A::Right | A::Bottom) << QRect(100, 600, 180, 70);
        QTest::newRow("none") << 0 << QRect(100, 600, 80, 20);
    }
    void anchorLayout_keepsDistancesToAnchoredEdges()
    {
        QFETCH(int, anchors);
        QFETCH(QRect, expected);
        QWidget window;
        auto* layout = new AnchorLayout(&window, QSize(900, 700));
        auto* child = new QWidget;
        layout->addWidget(child, QRect(100, 600, 80, 20), AnchorLayout::Anchors(anchors));
        window.resize(1000, 750);
        layout->setGeometry(QRect(0, 0, 1000, 750));
        QCOMPARE(child->geometry(), expected);
    }

    void anchorLayout_fixedHeightControlFollowsBottom()
    {
        QWidget window;
        auto* layout = new AnchorLayout(&window, QSize(900, 700));
        auto* popup = new QComboBox;
        layout->addWidget(popup, QRect(75, 660, 169, 20),
                          AnchorLayout::Left | AnchorLayout::Top | AnchorLayout::Bottom);
        layout->setGeometry(QRect(0, 0, 900, 800));
        QCOMPARE(popup->geometry(), QRect(75, 760, 169, 20));
    }
};

ORVANE_TEST_MAIN(TestSavingAndLayout)
#include "tst_savingandlayout.moc"
