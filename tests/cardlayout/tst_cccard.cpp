// Drawing spell cards without a window: the text of each field, where a
// field's text and the frame land, on an image and in a PDF read back with
// poppler.

#include "cardlayout/CCCard.h"
#include "cardlayout/CCPrinting.h"
#include "spellmodel/ClassSpell.h"

#include "CardDesignSupport.h"
#include "CardTestSupport.h"
#include "OrvaneTestMain.h"
#include "PdfReader.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

using CCPrinting::Grid;

namespace {

QImage WhiteImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A design with only the given fields shown, each where the test puts it.
CardDesign ShowOnly(const QList<QPair<QString, QRect>>& fields)
{
    CardDesign design = cardtest::StartingDesign();
    for (const auto& [key, rect] : fields) {
        CardFieldData& f = *design.find(key);
        f.visible = true;
        f.left = rect.left();
        f.top = rect.top();
        f.width = rect.width();
        f.height = rect.height();
        f.font = QStringLiteral("DejaVu Sans");
    }
    return design;
}

} // namespace

class TestCCCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<cardtest::LoadedSpells> m_spells;
    QTemporaryDir m_dir;

    // Prints one card per name on pages of width x height points, no margins.
    QString printPdf(const QString& file, QSizeF page, const QStringList& names, const CardDesign& design)
    {
        const QString path = m_dir.filePath(file);
        QPdfWriter writer(path);
        writer.setPageLayout(QPageLayout(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
        const auto draw = [&design](QPainter& g, const Grid& grid, int slot, const QString& name) {
            CCCard::PrintSpell(g, grid, slot, SpellListModule::GetSpell(name).get(), design);
        };
        if (CCPrinting::PrintCards(writer, names, draw) != CCPrinting::RunResult::Printed)
            return QString();
        return path;
    }

private slots:
    void init() { m_spells = std::make_unique<cardtest::LoadedSpells>(); }
    void cleanup() { m_spells.reset(); }

    void textFor_eachKeyShowsItsPartOfTheSpell_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << "name" << "Fireball";
        QTest::newRow("school") << "school" << "Evocation";
        QTest::newRow("subschool, none") << "subschool" << "";
        QTest::newRow("descriptor") << "descriptor" << "Fire";
        QTest::newRow("level") << "level" << "Sor 3, Wiz 3";
        QTest::newRow("components") << "components" << "V,S,M";
        QTest::newRow("casting time, shortened") << "CT" << "std act";
        QTest::newRow("range, its short form") << "range" << "Long ";
        QTest::newRow("effect, none") << "effect" << "";
        QTest::newRow("target, none") << "target" << "";
        QTest::newRow("area") << "area" << "20-ft.-radius spread";
        QTest::newRow("duration, shortened") << "duration" << "Instan";
        QTest::newRow("saving throw") << "ST" << "Reflex half";
        QTest::newRow("spell resistance") << "SR" << "Yes";
        QTest::newRow("XP without a cost") << "XP" << "0";
        QTest::newRow("free text") << "2" << "Lore";
        QTest::newRow("short desc has nothing") << "short desc" << "";
        QTest::newRow("key in another case") << "Name" << "Fireball";
    }
    void textFor_eachKeyShowsItsPartOfTheSpell()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        CardDesign design = cardtest::StartingDesign();
        design.find("2")->freeText = "Lore";
        const auto spell = SpellListModule::GetSpell("Fireball");
        QVERIFY(spell);
        QCOMPARE(CCCard::TextFor(key, *spell, design), text);
    }

    // The keys in the order a card draws them, so that where fields overlap
    // the later one lies on top; "short desc" is never drawn.
    void drawOrder_everyKeyButShortDescInItsFixedOrder()
    {
        const QStringList expected{"name",  "school", "subschool", "descriptor", "level", "components", "CT",
                                   "range", "effect", "target",    "area",       "duration", "ST", "SR",
                                   "XP",    "0",      "1",         "2",          "3"};
        QCOMPARE(CCCard::DrawOrder(), expected);
    }

    // A field at window position (30, 20), 50 x 16, in slot 3 of a grid of
    // two columns: its first baseline at (254, 173).
    void print_firstBaselineAtTheFieldsBottomLeftCorner()
    {
        const CardDesign design = ShowOnly({{"name", QRect(30, 20, 50, 16)}});
        const QString pdf = printPdf("baseline.pdf", QSizeF(488, 302), {"none", "none", "none", "Fireball"}, design);
        QVERIFY(!pdf.isEmpty());
        const auto word = cardtest::FindWord(cardtest::PdfWords(pdf), "Fireball");
        QCOMPARE(word.page, 0);
        QVERIFY2(qAbs(word.box.left() - 254) < 1.5, qPrintable(QString::number(word.box.left())));
        QVERIFY(word.box.top() < 173 && word.box.bottom() > 173);
        QVERIFY(word.box.bottom() - 173 < 4); // the descent, nothing more
        QVERIFY2(word.box.height() > 7 && word.box.height() < 13, qPrintable(QString::number(word.box.height())));
    }

    void print_textWiderThanItsFieldWrapsBelowIt()
    {
        const CardDesign design = ShowOnly({{"area", QRect(20, 14, 60, 16)}});
        const QString pdf = printPdf("wrap.pdf", QSizeF(244, 151), {"Fireball"}, design);
        const auto words = cardtest::PdfWords(pdf);
        const auto first = cardtest::FindWord(words, "20-ft.-radius");
        const auto second = cardtest::FindWord(words, "spread");
        QCOMPARE(first.page, 0);
        QCOMPARE(second.page, 0);
        QVERIFY(qAbs(first.box.left() - 0) < 1.5);
        QVERIFY(qAbs(second.box.left() - 0) < 1.5);
        // The second line lies one line lower, below the field's bottom.
        const qreal step = second.box.bottom() - first.box.bottom();
        QVERIFY2(step > 8 && step < 14, qPrintable(QString::number(step)));
        QVERIFY(second.box.top() > 16);
    }

    // Lines go on below the field as far as the card's bottom edge: the last
    // line drawn is the one that starts above it, and a text of any length
    // costs no more than those lines, on every card.
    void print_longTextStopsAtTheCardsBottomEdge_data()
    {
        QTest::addColumn<QString>("text");
        QString words;
        for (int i = 0; words.size() < 1000000; ++i)
            words += QStringLiteral("w%1 ").arg(i);
        QTest::newRow("a million characters of words") << words;
        QTest::newRow("a million letters, unbroken") << QString(1000000, u'x');
    }
    void print_longTextStopsAtTheCardsBottomEdge()
    {
        QFETCH(QString, text);
        CardDesign design = ShowOnly({{"0", QRect(20, 100, 120, 16)}});
        design.find("0")->freeText = text;
        QElapsedTimer timer;
        timer.start();
        // Two pages of two cards, one above the other.
        const QString pdf = printPdf("long.pdf", QSizeF(244, 302), {"Fireball", "Fireball", "Fireball", "Fireball"},
                                     design);
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(cardtest::PdfPageCount(pdf), 2);
        const auto words = cardtest::PdfWords(pdf);
        QVERIFY(!words.isEmpty());
        for (int page = 0; page < 2; ++page) {
            for (const qreal cardTop : {0.0, 151.0}) {
                // The first baseline at the field's bottom, 102 points down
                // the card; lines from there to the card's bottom edge.
                qreal first = 1e9, lastTop = -1, lastBottom = -1;
                int lines = 0;
                for (const auto& w : words) {
                    if (w.page != page || w.box.top() < cardTop - 1 || w.box.top() >= cardTop + 151)
                        continue;
                    first = std::min(first, w.box.bottom());
                    if (w.box.top() > lastTop + 1) {
                        ++lines;
                        lastTop = w.box.top();
                        lastBottom = w.box.bottom();
                    }
                }
                QVERIFY2(first > cardTop + 102 && first < cardTop + 106, qPrintable(QString::number(first)));
                QVERIFY2(lines >= 4 && lines <= 6, qPrintable(QString::number(lines)));
                QVERIFY(lastTop < cardTop + 151);
                QVERIFY(lastBottom < cardTop + 151 + 12);
            }
        }
        // The first words of the text, in order.
        if (text.startsWith("w0 "))
            QCOMPARE(words[0].text, QString("w0"));
    }

    void print_xpWithoutACostIsZeroAndShortDescNothing()
    {
        const CardDesign design =
            ShowOnly({{"XP", QRect(20, 14, 50, 16)}, {"short desc", QRect(100, 14, 50, 16)}});
        const QString pdf = printPdf("xp.pdf", QSizeF(244, 151), {"Fireball"}, design);
        const auto words = cardtest::PdfWords(pdf);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words[0].text, QString("0"));
    }

    void printSpell_everyFieldHiddenDrawsTheFrameAlone()
    {
        QImage image = WhiteImage(QSize(244, 151));
        {
            QPainter g(&image);
            CCCard::PrintSpell(g, Grid::ForSurface(image.size()), 0, SpellListModule::GetSpell("Fireball").get(),
                               cardtest::StartingDesign());
        }
        const QRect inside(1, 1, 242, 149);
        QCOMPARE(cardtest::DarkPixels(image, inside), 0);
        // The frame runs along the image's edge, all round.
        QCOMPARE(cardtest::DarkPixels(image, QRect(0, 0, 244, 1)), 244);
        QCOMPARE(cardtest::DarkPixels(image, QRect(0, 150, 244, 1)), 244);
        QCOMPARE(cardtest::DarkPixels(image, QRect(0, 0, 1, 151)), 151);
        QCOMPARE(cardtest::DarkPixels(image, QRect(243, 0, 1, 151)), 151);
    }

    void printSpell_nothingWithoutASpellOrAPlace_data()
    {
        QTest::addColumn<QString>("spell");
        QTest::addColumn<int>("slot");
        QTest::newRow("no spell") << "No Such Spell" << 0;
        QTest::newRow("slot below the last row") << "Fireball" << 4;
        QTest::newRow("negative slot") << "Fireball" << -1;
    }
    void printSpell_nothingWithoutASpellOrAPlace()
    {
        QFETCH(QString, spell);
        QFETCH(int, slot);
        QImage image = WhiteImage(QSize(488, 302));
        {
            QPainter g(&image);
            CCCard::PrintSpell(g, Grid::ForSurface(image.size()), slot, SpellListModule::GetSpell(spell).get(),
                               ShowOnly({{"name", QRect(20, 14, 100, 16)}}));
        }
        QCOMPARE(cardtest::DarkPixels(image, image.rect()), 0);
    }

    void printFieldAt_offsetsOffTheCardAreKept()
    {
        // Canvas x -30 on the card of slot 3 (origin 244, 151): the text
        // starts 30 points left of that card, over its neighbour.
        const CardDesign design = ShowOnly({{"name", QRect(-10, 14, 100, 16)}});
        QImage image = WhiteImage(QSize(488, 302));
        {
            QPainter g(&image);
            CCCard::PrintFieldAt(g, 244, 151, "WWWW", design.value("name"));
        }
        QVERIFY(cardtest::DarkPixels(image, QRect(214, 151, 28, 20)) > 10);
        QCOMPARE(cardtest::DarkPixels(image, QRect(0, 0, 488, 150)), 0);
    }

    void printFieldAt_hiddenFieldLeavesThePainterAsItWas()
    {
        CardDesign design = ShowOnly({});
        CardFieldData hidden = design.value("name");
        hidden.bold = true;
        QImage image = WhiteImage(QSize(244, 151));
        QPainter g(&image);
        g.setPen(Qt::red);
        QFont font("DejaVu Serif");
        font.setItalic(true);
        g.setFont(font);
        const QFont before = g.font(); // as the painter holds it for the image
        CCCard::PrintFieldAt(g, 0, 0, "Fireball", hidden);
        QCOMPARE(g.pen().color(), QColor(Qt::red));
        QCOMPARE(g.font(), before);
        g.end();
        QCOMPARE(cardtest::DarkPixels(image, image.rect()), 0);
    }
};

ORVANE_TEST_MAIN(TestCCCard)
#include "tst_cccard.moc"
