// Every text of the report in its own room: shrunk, then cut, never over
// another text nor off the paper; the page frame of title and page number.
#include "report/chartpage.h"
#include "report/resultcharts.h"
#include "reportfixture.h"

namespace velmora::report {
namespace {

// Adds to the shared fixture a job whose texts are far longer than the form's usual ones, so that
// the report must shrink or cut them.
class ReportFittingTest : public ReportFixture {
  protected:
    // A job with texts far longer than the form's usual ones.
    void fillLongJob() {
        // The usual job goes in first, so every field the report prints holds something; the lines
        // below replace only the texts that stress the fitting.
        fillJob();
        fields.setText(QStringLiteral("tmarcadrone"), kLongBrand);
        fields.setText(QStringLiteral("tnomcliente"), kLongCustomer);
        fields.setText(QStringLiteral("tindcliente"), kLongCustomer);
        fields.setText(QStringLiteral("toperatore"), kLongCustomer);
        fields.setText(QStringLiteral("tnomecertificatore"), kLongBrand);
        // Seven-digit figures. The second test expects both of them on one line of page 1, as "Max
        // thrust: 1234567[grF]" and "Max payload: 1234567[grF]".
        fields.setText(QStringLiteral("spimax"), QStringLiteral("1234567"));
        fields.setText(QStringLiteral("paymax"), QStringLiteral("1234567"));
        // This gives three history rows after the heading. The loop then writes "-1234567" in row
        // 1 for columns 1 to 10, which overwrites the "-1" that fillHistory put in column 2.
        fillHistory(3);
        for (int c = 1; c < 11; ++c) {
            history.setCell(c, 1, QStringLiteral("-1234567"));
        }
        // The long text replaces "row 2" in column 11 of row 2. The second test reads this cell
        // back, cut short, from the table page.
        history.setCell(11, 2, kLongBrand);
    }
    const QString kLongBrand =
        QStringLiteral("Aeronautica Sperimentale Lombarda Droni Professionali XL-2000");
    const QString kLongCustomer = QStringLiteral("Consorzio Agricolo Valle del Po Superiore");
    // These are measured with the same metrics function that document() passes to
    // ReportDocument::build, so the widths agree with what the layout used.
    std::shared_ptr<const TextMetrics> metrics = render::reportMetrics();
};

// The texts of a page that print something, with the boxes they cover.
QList<std::pair<Operation, QRect>> drawnTexts(const Page& page, const TextMetrics& metrics) {
    QList<std::pair<Operation, QRect>> out;
    for (const Operation& o : page) {
        // Empty texts are left out because they print nothing. An empty placeholder sharing a spot
        // with a real text therefore does not count as an overlap.
        if (o.kind == Operation::Text && !o.text.isEmpty()) {
            out.append({o, textBox(o, metrics)});
        }
    }
    return out;
}

TEST_F(ReportFittingTest, NoTextOverprintsAnotherOrLeavesThePaper) {
    fillLongJob();
    // Both languages are checked because the captions differ in length, and either one may be the
    // tighter fit.
    for (int language : {0, 1}) {
        this->language.apply(language);
        ReportDocument d = document();
        d.appendPage(chartPage(buildResultCharts(history, fields, units), kA4Width));
        // Two pages from document() plus the appended chart page.
        ASSERT_EQ(d.pageCount(), 3);
        for (int index = 0; index < d.pageCount(); ++index) {
            const auto drawn = drawnTexts(d.page(index), *metrics);
            for (int i = 0; i < drawn.size(); ++i) {
                const auto& [text, box] = drawn.at(i);
                const std::string where = QStringLiteral("language %1 page %2: \"%3\"")
                                              .arg(language)
                                              .arg(index + 1)
                                              .arg(text.text)
                                              .toStdString();
                // The text must keep 200 units clear of each edge. With kA4Width at 4960, every
                // box must lie within 200 to 4760.
                EXPECT_GE(box.left(), 200) << where;
                EXPECT_LE(box.right(), kA4Width - 200) << where;
                EXPECT_GE(text.size, kSmallestReadablePoints) << where;
                // The box is the text's measured width as it is drawn.
                EXPECT_LE(metrics->width(text.text, text.size), box.width()) << where;
                // Each pair is compared once, because j starts after i. Four texts give six
                // checks, and the message names both texts of a clash.
                for (int j = i + 1; j < drawn.size(); ++j) {
                    EXPECT_FALSE(box.intersects(drawn.at(j).second))
                        << where << " and \"" << drawn.at(j).first.text.toStdString() << '"';
                }
            }
        }
    }
}

TEST_F(ReportFittingTest, LongTextsPrintWholeAndReadableWhereThereIsRoom) {
    fillLongJob();
    // The positions 7, 11 and 24 used below depend on the page's drawing order; empty texts are
    // counted too, since texts() keeps them.
    const QStringList t = texts(document().page(0));
    EXPECT_EQ(t.at(11), QStringLiteral("Brand:    ") + kLongBrand);
    EXPECT_EQ(t.at(7), kLongCustomer);
    EXPECT_TRUE(t.at(24).contains(QStringLiteral("Max thrust: 1234567[grF]")));
    EXPECT_TRUE(t.at(24).endsWith(QStringLiteral("Max payload: 1234567[grF]")));
    // The seven-digit force in the narrow column of the table.
    const Page table = document().page(1);
    // The index counts through the table page's drawing order. The text assertion confirms that it
    // lands on a cell holding the seven-digit force.
    const Operation& force = table.at(2 + 12 + 2);
    EXPECT_EQ(force.text, QStringLiteral("-1234567"));
    EXPECT_GE(force.size, kSmallestReadablePoints);
    // The 60-character reason does not fit its column even small: cut short.
    const Operation& reason = table.at(2 + 12 + 12 + 11);
    EXPECT_TRUE(reason.text.endsWith(QChar(0x2026)));
    // Chopping the ellipsis must leave a leading part of the long text: the text is cut, never
    // rewritten.
    EXPECT_TRUE(kLongBrand.startsWith(reason.text.chopped(1)));
    // A cut text sits exactly at the floor size, because cutting only starts once shrinking can go
    // no further.
    EXPECT_EQ(reason.size, kSmallestReadablePoints);
}

TEST_F(ReportFittingTest, ATextIsShrunkToTheFloorThenCut) {
    const QString text = QStringLiteral("Consorzio Agricolo Valle del Po");
    const double full = metrics->width(text, 10);
    const struct {
        double room;  // as a share of the full width
        bool smaller;
        bool cut;
    } cases[] = {{0.0, false, false}, {1.05, false, false}, {0.8, true, false}, {0.3, true, true}};
    for (const auto& c : cases) {
        // The int() conversion truncates, so the room never exceeds the stated share of the full
        // width.
        const int room = int(full * c.room);
        const FittedText f = fitText(text, 10, room, *metrics);
        EXPECT_EQ(f.size < 10, c.smaller) << c.room;
        EXPECT_EQ(f.text.endsWith(QChar(0x2026)), c.cut) << c.room;
        EXPECT_GE(f.size, kSmallestReadablePoints) << c.room;
        // The reported width must match a fresh measurement of the returned text at the returned
        // size, within one unit.
        EXPECT_NEAR(f.width, metrics->width(f.text, f.size), 1.0) << c.room;
        // A room of 0 sets no bound, so the width check only applies when there is positive room.
        if (room > 0) {
            EXPECT_LE(f.width, room) << c.room;
        }
        if (c.cut) {
            EXPECT_EQ(f.size, kSmallestReadablePoints);
        }
    }
}

TEST_F(ReportFittingTest, EveryPageHasItsNumberAndItsTitleCentred) {
    fillJob();
    // With 60 history rows, document() gives three pages, one more than with the three rows of the
    // first test.
    fillHistory(60);
    const struct {
        int language;
        QString first;
        QString last;
    } cases[] = {{0, "Pagina 1 di 4", "Pagina 4 di 4"}, {1, "Page 1 of 4", "Page 4 of 4"}};
    for (const auto& c : cases) {
        language.apply(c.language);
        ReportDocument d = document();
        d.appendPage(chartPage(buildResultCharts(history, fields, units), kA4Width));
        ASSERT_EQ(d.pageCount(), 4);
        for (int index = 0; index < d.pageCount(); ++index) {
            const Page page = d.page(index);
            const QString number =
                c.language == 0 ? QStringLiteral("Pagina %1 di 4") : QStringLiteral("Page %1 of 4");
            // The page number is the last operation on every page, and the title is the first.
            EXPECT_EQ(page.last().text, number.arg(index + 1));
            const Operation& title = page.first();
            EXPECT_EQ(title.text, d.captions().title);
            for (const Operation& centred : {title, page.last()}) {
                const int left = centred.at.x();
                // Centring check. A width of 1000 at x 1980 leaves 4960 - 1980 - 1000 = 1980 on
                // the right, so the two margins differ by 0.
                const int right = kA4Width - left - centred.width;
                EXPECT_LE(std::abs(left - right), 1) << index << ' ' << c.language;
            }
        }
    }
}

TEST_F(ReportFittingTest, TheTestsDurationIsPrintedOnce) {
    fillJob();
    for (int language : {0, 1}) {
        this->language.apply(language);
        const QString all = texts(document().page(0)).join(QLatin1Char('\n'));
        // The duration caption must appear exactly once on page 1, with fillJob's "44.00" printed
        // after it as ": 44.00Sec".
        EXPECT_EQ(all.count(Captions::current().testTime), 1) << language;
        EXPECT_TRUE(all.contains(QStringLiteral(": 44.00Sec"))) << language;
    }
}

}  // namespace
}  // namespace velmora::report
