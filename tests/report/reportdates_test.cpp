// The test's date and time on the report follow the report's language.
#include "reportfixture.h"

namespace velmora::report {
namespace {

using ReportDatesTest = ReportFixture;

TEST_F(ReportDatesTest, TheKeptDateAndTimePrintInTheReportsLanguage) {
    fillJob();
    fields.setText(QStringLiteral("tmisdata"), QStringLiteral("2026-12-03"));
    fields.setText(QStringLiteral("tmisora"), QStringLiteral("14:05"));
    const struct {
        int language;
        const char* line;
    } cases[] = {{0, "Data e ora: 03/12/2026   14:05"}, {1, "Date and time: 12/3/2026   2:05 PM"}};
    for (const auto& c : cases) {
        language.apply(c.language);
        EXPECT_TRUE(texts(document().page(0)).at(14).startsWith(QString::fromUtf8(c.line)))
            << texts(document().page(0)).at(14).toStdString();
    }
    // A date kept in an older file's own form prints as it stands.
    fields.setText(QStringLiteral("tmisdata"), QStringLiteral("03/12/26"));
    EXPECT_TRUE(texts(document().page(0))
                    .at(14)
                    .startsWith(QStringLiteral("Date and time: 03/12/26   2:05 PM")));
}

}  // namespace
}  // namespace velmora::report
