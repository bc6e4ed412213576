// The certifier block of page 1 filled from the settings' "Operatore" group.
#include "reportfixture.h"

namespace velmora::report {
namespace {

using ReportCertifierTest = ReportFixture;

// The six operator fields are filled once, and the loop then checks the certifier block in both
// languages.
TEST_F(ReportCertifierTest, TheCertifierLinesShowEveryOperatorField) {
    const std::pair<const char*, const char*> operatorFields[] = {
        {"toperatore", "Lucia Ferri"},
        {"tnomecertificatore", "Banco Prove Srl"},
        {"Tindirizzocertificatore", "Via Roma 1, Pavia"},
        {"tcapcertificatore", "27100"},
        {"Ttelefonocertificatore", "0382 1234"},
        {"TMailCertificatore", "prove@banco.it"}};
    for (const auto& [name, text] : operatorFields) {
        fields.setText(QLatin1String(name), QLatin1String(text));
    }
    const struct {
        int language;
        const char* operatorLine;
    } cases[] = {{0, "Operatore: Lucia Ferri"}, {1, "Operator: Lucia Ferri"}};
    for (const auto& c : cases) {
        language.apply(c.language);
        const QStringList t = texts(document().page(0));
        EXPECT_EQ(t.at(2), QStringLiteral("Banco Prove Srl"));
        // Address and postcode share one line, as do phone and mail, each pair joined by six
        // spaces.
        EXPECT_EQ(t.at(3), QStringLiteral("Via Roma 1, Pavia      CAP: 27100"));
        EXPECT_EQ(t.at(4), QStringLiteral("Tel. 0382 1234      Mail prove@banco.it"));
        // Only the operator caption changes with the language; the other certifier lines print as
        // entered.
        EXPECT_EQ(t.at(5), QLatin1String(c.operatorLine));
    }
}

}  // namespace
}  // namespace velmora::report
