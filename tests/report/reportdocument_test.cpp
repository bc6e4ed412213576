// The printed certificate as drawing operations: page 1, the table pages and
// their breaks, the captions of both languages and the units.
#include "report/reportdocument.h"

#include "reportfixture.h"

namespace velmora::report {
namespace {

using ReportDocumentTest = ReportFixture;

// The time texts of the history rows a table page prints, top to bottom.
QStringList rowTimes(const Page& page) {
    QStringList out;
    for (const Operation& o : page) {
        // Keeps only texts at the first column's x from y 1100 down, the first row's height, so
        // the heading and column titles above are left out.
        if (o.kind == Operation::Text && o.at.x() == kColumnX[0] && o.at.y() >= 1100) {
            out.append(o.text);
        }
    }
    return out;
}

// After page 1, rows fill table pages 53 at a time. 54 rows put a single row, "54.00", on page 3,
// and 107 = 53 + 53 + 1 needs a fourth page. With no rows there is no table page at all.
TEST_F(ReportDocumentTest, TheTableStartsOnANewPageAndHolds53RowsAPage) {
    const struct {
        int rows;
        int pages;
        QString firstOfLastPage;
        int rowsOnLastPage;
    } cases[] = {{0, 1, {}, 0},       {1, 2, "1.00", 1},     {53, 2, "1.00", 53},
                 {54, 3, "54.00", 1}, {106, 3, "54.00", 53}, {107, 4, "107.00", 1}};
    for (const auto& c : cases) {
        history.setRows(1);
        fillHistory(c.rows);
        const ReportDocument d = document();
        ASSERT_EQ(d.pageCount(), c.pages) << c.rows << " rows";
        // With no table page there are no row times to read, so only the page count is checked.
        if (c.rows == 0) {
            continue;
        }
        const QStringList times = rowTimes(d.page(c.pages - 1));
        ASSERT_EQ(times.size(), c.rowsOnLastPage) << c.rows << " rows";
        EXPECT_EQ(times.first(), c.firstOfLastPage) << c.rows << " rows";
        // In the filled history row n has the time n.00, so the last page ends with the row count.
        EXPECT_EQ(times.last(), QStringLiteral("%1.00").arg(c.rows));
    }
}

TEST_F(ReportDocumentTest, ATablePageHasItsHeadingColumnTitlesAndRowsInPlace) {
    fillHistory(60);
    // 60 rows fill page 2 with the full 53. That makes 2 + 12 + 53 × 12 + 1 = 651 operations.
    const Page page = ReportDocument(document()).page(1);
    // The title, the heading, the column titles, 53 rows, the page number.
    ASSERT_EQ(page.size(), 2 + 12 + 53 * 12 + 1);
    EXPECT_EQ(page.at(0).text, QStringLiteral("Test certificate through Velmora"));
    EXPECT_EQ(page.at(0).at.y(), 300);
    EXPECT_EQ(page.at(0).size, 14);
    EXPECT_EQ(page.at(1).text, QStringLiteral("Measurements table:"));
    EXPECT_EQ(page.at(1).at, QPoint(200, 600));
    EXPECT_EQ(page.at(1).size, 12);
    // Column titles are operations 2 to 13, one per kColumnX entry, in column order.
    for (int c = 0; c < 12; ++c) {
        // A smaller title keeps the baseline of its line: it starts lower.
        EXPECT_EQ(page.at(2 + c).at.x(), kColumnX[c]);
        EXPECT_GE(page.at(2 + c).at.y(), 900);
        EXPECT_LT(page.at(2 + c).at.y(), 900 + 40);
        // At 10 points, or smaller where the title is wider than its column.
        EXPECT_LE(page.at(2 + c).size, 10);
        // However wide a title is, it is never drawn below kSmallestReadablePoints.
        EXPECT_GE(page.at(2 + c).size, kSmallestReadablePoints);
    }
    // The first row right under the titles, the 53rd at y = 6300.
    EXPECT_EQ(page.at(14).at, QPoint(200, 1100));
    // Rows start at operation 14, so operation 16 is the third cell of row 1.
    EXPECT_EQ(page.at(14 + 2).text, QStringLiteral("-1"));
    // The page number is the last operation, so the one before it is the reason cell of row 53.
    // Rows step 100 down the page: 1100 + 52 × 100 = 6300.
    const Operation& lastCell = page.at(page.size() - 2);
    EXPECT_EQ(lastCell.at, QPoint(4200, 6300));
    EXPECT_EQ(lastCell.text, QStringLiteral("row 53"));
    // The reason may run to the paper's right margin, no further.
    EXPECT_EQ(lastCell.maxWidth, kA4Width - 200 - 4200);
    // 60 rows give three pages: page 1, then 53 rows, then 7.
    EXPECT_EQ(page.last().text, QStringLiteral("Page 2 of 3"));
}

TEST_F(ReportDocumentTest, PageOneDrawsItsOperationsInOrderAndPlace) {
    fillJob();
    // fillJob fills no history, so page 1 is the only page.
    const Page page = document().page(0);
    const struct {
        Operation::Kind kind;
        int x, y, size;
    } expected[] = {{Operation::Text, 1100, 300, 14},  {Operation::Text, 200, 600, 12},
                    {Operation::Text, 250, 800, 10},   {Operation::Text, 250, 950, 10},
                    {Operation::Text, 250, 1100, 10},  {Operation::Text, 2000, 800, 10},
                    {Operation::Line, 200, 1300, 0},   {Operation::Text, 2400, 1350, 12},
                    {Operation::Text, 2450, 1550, 10}, {Operation::Text, 2450, 1700, 10},
                    {Operation::Text, 2450, 1850, 10}, {Operation::Text, 200, 1350, 12},
                    {Operation::Text, 250, 1550, 10},  {Operation::Text, 250, 1700, 10},
                    {Operation::Text, 250, 1850, 10},  {Operation::Line, 200, 2050, 0},
                    {Operation::Text, 250, 2300, 10},  {Operation::Text, 250, 2550, 10},
                    {Operation::Text, 250, 2750, 10},  {Operation::Text, 250, 3000, 10},
                    {Operation::Text, 250, 3200, 10},  {Operation::Text, 250, 3450, 10},
                    {Operation::Text, 250, 3650, 10},  {Operation::Text, 250, 3850, 10},
                    {Operation::Text, 250, 4100, 10},  {Operation::Text, 250, 4300, 10},
                    {Operation::Text, 250, 4500, 10},  {Operation::Text, 2800, 5200, 10},
                    {Operation::Line, 2500, 5700, 0}};
    // The 29 operations, then the page number.
    ASSERT_EQ(page.size(), 30);
    for (int i = 0; i < 29; ++i) {
        const Operation& o = page.at(i);
        EXPECT_EQ(o.kind, expected[i].kind) << "operation " << i + 1;
        // The title is centred on the paper.
        const int x = i == 0 ? (kA4Width - o.width) / 2 : expected[i].x;
        EXPECT_EQ(o.at.x(), x) << "operation " << i + 1;
        // A smaller text keeps the baseline of its line: it starts lower.
        EXPECT_GE(o.at.y(), expected[i].y) << "operation " << i + 1;
        EXPECT_LT(o.at.y(), expected[i].y + 30) << "operation " << i + 1;
        if (o.kind == Operation::Text) {
            // A long line is drawn smaller.
            EXPECT_LE(o.size, expected[i].size) << "operation " << i + 1;
            // A long line may be drawn up to two points below its nominal size, never above it.
            EXPECT_GE(o.size, expected[i].size - 2) << "operation " << i + 1;
        }
    }
    EXPECT_EQ(page.last().text, QStringLiteral("Page 1 of 1"));
    // The two rules span the paper less 200 each side; the signature line.
    EXPECT_EQ(page.at(6).to, QPoint(kA4Width - 200, 1300));
    EXPECT_EQ(page.at(15).to, QPoint(kA4Width - 200, 2050));
    EXPECT_EQ(page.at(28).to, QPoint(4000, 5700));
}

TEST_F(ReportDocumentTest, PageOnePrintsTheJobsTextsAndFigures) {
    fillJob();
    const QStringList t = texts(document().page(0));
    EXPECT_EQ(t.at(2), QStringLiteral("Banco Prove Srl"));
    EXPECT_EQ(t.at(5), QStringLiteral("Operator: Lucia Ferri"));
    EXPECT_EQ(t.at(7), QStringLiteral("Aerodyne Rossi"));
    EXPECT_EQ(t.at(11), QStringLiteral("Brand:    Falco"));
    EXPECT_EQ(t.at(12), QStringLiteral("Model:   X8 Pro"));
    EXPECT_EQ(t.at(13), QStringLiteral("Drone weight: 1160.000[gr]"));
    // The test's duration is printed once, with the test conditions below.
    EXPECT_EQ(t.at(14), QStringLiteral("Date and time: 3/12/2026   10:15 AM"));
    // The density variation comes from the density recorded for the test.
    EXPECT_EQ(t.at(16), QStringLiteral("Temperature : 20.0°C    Pressure: 1013[mbar]    "
                                       "Humidity: 45 %    Air density : 1.198[kg/m3]    "
                                       "Std air density variation: 97.80%"));
    EXPECT_EQ(t.at(18), QStringLiteral("Test time: 44.00Sec      Samples number: 45      "
                                       "Hovering samples number: 12      "
                                       "Hovering tolerance : 10[grF]"));
    EXPECT_EQ(t.at(20), QStringLiteral("Used energy: 3[Wh]      Used capacity: 0.245[Ah]"));
    EXPECT_EQ(t.at(21), QStringLiteral("Mean power: 221[W]      Mean voltage: 12.1[V]      "
                                       "Mean current: 18.3[A]"));
    EXPECT_EQ(t.at(23), QStringLiteral("Standard Velmora index (VMIs): 44.1[mN/W]      "
                                       "VMIs error: 2.5        IVMs min: 41.0[mN/W]        "
                                       "IVMs max: 46.2[mN/W]"));
    // The figures agree with each other: 2260 / 1160 ≈ 1.95, and 2260 − 1160 = 1100.
    EXPECT_EQ(t.at(24), QStringLiteral("Ratio thrust/weight: 1.95      Max thrust: 2260[grF]      "
                                       "Max payload: 1100[grF]"));
}

TEST_F(ReportDocumentTest, FiguresFollowTheSelectedUnits) {
    fillJob();
    fields.setText(QStringLiteral("paymax"), QStringLiteral("---"));
    fields.setItemIndex(QStringLiteral("SCUMt"), 1);  // °F
    fields.setItemIndex(QStringLiteral("scump"), 1);  // psi
    fields.setItemIndex(QStringLiteral("scumf"), 1);  // kgF
    fields.setItemIndex(QStringLiteral("scumE"), 1);  // mWh
    fields.setItemIndex(QStringLiteral("scumC"), 1);  // mAh
    fields.setItemIndex(QStringLiteral("scumI"), 1);  // mA
    const QStringList t = texts(document().page(0));
    // 20.0 °C prints as 68 °F with no decimal, since decimals follow the unit: 20 × 9 / 5 + 32 =
    // 68.
    EXPECT_TRUE(t.at(16).startsWith(QStringLiteral("Temperature : 68°F    Pressure: 15[psi]    ")));
    // 10 grF becomes 0.010 kgF with three decimals, and likewise 2260 becomes 2.260 below.
    EXPECT_TRUE(t.at(18).endsWith(QStringLiteral("Hovering tolerance : 0.010[kgF]")));
    // Only the unit scale changes: 3 Wh is 3000 mWh, 0.245 Ah is 245 mAh, and 18.3 A is 18300 mA.
    EXPECT_EQ(t.at(20), QStringLiteral("Used energy: 3000[mWh]      Used capacity: 245[mAh]"));
    EXPECT_TRUE(t.at(21).endsWith(QStringLiteral("Mean current: 18300[mA]")));
    // A figure that is not a number prints as it stands.
    EXPECT_EQ(t.at(24), QStringLiteral("Ratio thrust/weight: 1.95      Max thrust: 2.260[kgF]      "
                                       "Max payload: ---[kgF]"));
}

TEST_F(ReportDocumentTest, EveryCaptionComesFromTheLanguageTables) {
    const struct {
        // Each row names a Captions member through a pointer to member, so one loop checks both
        // languages for the 34 listed captions. Trailing spaces such as "Temperature " are part of
        // a caption; page 1 prints "Temperature :" with it.
        QString Captions::*caption;
        const char* italian;
        const char* english;
    } table[] = {
        {&Captions::title, "Certificato test tramite banco di misura Velmora",
         "Test certificate through Velmora"},
        {&Captions::certifier, "Dati certificatore", "Certificator data"},
        {&Captions::operatorCaption, "Operatore", "Operator"},
        {&Captions::customer, "Dati cliente", "Customer data"},
        {&Captions::drone, "Dati drone", "Drone's data"},
        {&Captions::brand, "Marca", "Brand"},
        {&Captions::model, "Modello", "Model"},
        {&Captions::droneWeight, "Peso drone", "Drone weight"},
        {&Captions::dateAndTime, "Data e ora", "Date and time"},
        {&Captions::testTime, "Durata prova", "Test time"},
        {&Captions::environment, "Condizioni ambientali", "Environment conditions"},
        {&Captions::temperature, "Temperatura", "Temperature "},
        {&Captions::pressure, "Pressione", "Pressure"},
        {&Captions::humidity, "Umidità", "Humidity"},
        {&Captions::airDensity, "Densità dell'aria ", "Air density "},
        {&Captions::densityVariation, "Variazione densità std", "Std air density variation"},
        {&Captions::generalConditions, "Condizioni generali della prova",
         "General test conditions"},
        {&Captions::samples, "Numero campioni", "Samples number"},
        {&Captions::hoveringSamples, "Numero campioni in hovering", "Hovering samples number"},
        {&Captions::hoveringTolerance, "Tolleranza hovering", "Hovering tolerance"},
        {&Captions::electrical, "Misure elettriche", "Electrical measures"},
        {&Captions::usedEnergy, "Energia consumata", "Used energy"},
        {&Captions::usedCapacity, "Capacità consumata", "Used capacity"},
        {&Captions::meanPower, "Potenza media", "Mean power"},
        {&Captions::meanVoltage, "tensione media", "Mean voltage"},
        {&Captions::meanCurrent, "Corrente media", "Mean current"},
        {&Captions::results, "Risultati prova", "Test result"},
        {&Captions::standardIndex, "Indice Velmora standard", "Standard Velmora index"},
        {&Captions::indexError, "Variaz. VMIs", "VMIs error"},
        {&Captions::thrustToWeight, "Rapporto spinta/peso", "Ratio thrust/weight"},
        {&Captions::maxThrust, "Spinta massima", "Max thrust"},
        {&Captions::maxPayload, "Massimo payload", "Max payload"},
        {&Captions::signature, "Firma operatore", "Operator's signature"},
        {&Captions::measurementsTable, "Tabella misure", "Measurements table"},
    };
    language.apply(0);
    // Each snapshot is held as a value, so it keeps its language after the next apply().
    const Captions italian = Captions::current();
    language.apply(1);
    const Captions english = Captions::current();
    for (const auto& row : table) {
        EXPECT_EQ(italian.*row.caption, QString::fromUtf8(row.italian));
        EXPECT_EQ(english.*row.caption, QString::fromUtf8(row.english));
    }
    // Twelve titles per language, one for each table column and each field of a history row.
    EXPECT_EQ(italian.columnTitles,
              (QStringList{"Sec", "Rumore", "Forza Z", "Forza X", "Forza Y", "Tensione", "Corrente",
                           "Potenza", "Pot.spec.", "VMI", "Perdite", "Causa"}));
    EXPECT_EQ(english.columnTitles,
              (QStringList{"Sec", "Noise", "Strength Z", "Strength X", "Strength Y", "Voltage",
                           "Current", "Power", "Spec.Power", "VMI", "Losses", "Reason"}));
}

TEST_F(ReportDocumentTest, TheDocumentKeepsTheHistoryAsItWasWhenMade) {
    fillHistory(3);
    // The document is built before the history changes. Editing a cell and shrinking to two rows
    // leave its table page with the three original rows.
    const ReportDocument d = document();
    history.setCell(0, 3, QStringLiteral("changed"));
    history.setRows(2);
    EXPECT_EQ(rowTimes(d.page(1)), (QStringList{"1.00", "2.00", "3.00"}));
}

}  // namespace
}  // namespace velmora::report
