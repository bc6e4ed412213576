/*
 * Tests three helpers that take values and return results. datetostrf builds a server name and a
 * code from a text and a time. plainNameProblem returns a non-empty message for a refused
 * certificate name and an empty string for an accepted one. certificateBase reduces a chosen path
 * to a certificate name. Each test walks a table of inputs and prints the input on failure.
 */
#include "cert/certnames.h"

#include <gtest/gtest.h>

namespace velmora::cert {
namespace {

// Seconds are dropped: the stamp for this instant is 201903070905.
const QDateTime kMorning(QDate(2019, 3, 7), QTime(9, 5, 42));

TEST(Datetostrf, ServerNamesOfTheKindsAndCustomers) {
    struct Case {
        QString text;
        QString name;
        QString code;
    };
    // Spaces are removed and the rest is cut to nine UTF-8 bytes to give the code; the minute
    // stamp is then appended to give the name. For example, "CAero LabMMMMMMMM" becomes
    // "CAeroLabMMMMMMMMM", then "CAeroLabM".
    const Case cases[] = {
        // A certificate request for "Aero Lab": cut to 9 bytes, then the minute.
        {QStringLiteral("CAero LabMMMMMMMM"), QStringLiteral("CAeroLabM201903070905"),
         QStringLiteral("CAeroLabM")},
        // A plain save for "A B" and for no customer at all.
        {QStringLiteral("SA BMMMMMMMM"), QStringLiteral("SABMMMMMM201903070905"),
         QStringLiteral("SABMMMMMM")},
        {QStringLiteral("SMMMMMMMM"), QStringLiteral("SMMMMMMMM201903070905"),
         QStringLiteral("SMMMMMMMM")},
        // Start-up refreshes the code of a long name.
        {QStringLiteral("Aerotecnica Srl MMMMMMMM"), QStringLiteral("Aerotecni201903070905"),
         QStringLiteral("Aerotecni")},
        // Nine bytes never end inside a character: "è" takes two.
        {QStringLiteral("SNicolòèMMMMMMMM"), QStringLiteral("SNicolò201903070905"),
         QStringLiteral("SNicolò")},
        {QStringLiteral("SNicoloèMMMMMMMM"), QStringLiteral("SNicoloè201903070905"),
         QStringLiteral("SNicoloè")},
        {QStringLiteral("SNicolaaèMMM"), QStringLiteral("SNicolaa201903070905"),
         QStringLiteral("SNicolaa")},
    };
    // For the accented cases: "SNicolò" is six one-byte characters plus two bytes for ò, eight in
    // all, and è would make ten, so it is left out. "SNicoloè" is seven plus two, exactly nine.
    // "SNicolaa" is eight, and è would again need ten.
    for (const Case& c : cases) {
        QString code;
        // The name is returned and the code is written through the pointer.
        EXPECT_EQ(datetostrf(c.text, kMorning, &code), c.name) << c.text.toStdString();
        EXPECT_EQ(code, c.code) << c.text.toStdString();
    }
}

TEST(PlainName, RefusesWhatCouldLeaveTheFolder) {
    // Refused names: empty, separators of both kinds, a drive colon, a double dot, control
    // characters, the characters < > " | ? *, a leading or trailing dot, a leading or trailing
    // space, and "." and "..".
    const QString refused[] = {QString(),
                               QStringLiteral("../Test1"),
                               QStringLiteral("a/b"),
                               QStringLiteral("a\\b"),
                               QStringLiteral("C:Test"),
                               QStringLiteral("Te..st"),
                               QStringLiteral("Test\t1"),
                               QStringLiteral("Test\n"),
                               QStringLiteral("Te<st"),
                               QStringLiteral("Te>st"),
                               QStringLiteral("Te\"st"),
                               QStringLiteral("Te|st"),
                               QStringLiteral("Te?st"),
                               QStringLiteral("Te*st"),
                               QStringLiteral(".hidden"),
                               QStringLiteral("Test."),
                               QStringLiteral(" Test"),
                               QStringLiteral("Test "),
                               QStringLiteral(".."),
                               QStringLiteral(".")};
    for (const QString& name : refused) {
        // Any non-empty message counts as a refusal.
        EXPECT_FALSE(plainNameProblem(name).isEmpty()) << name.toStdString();
    }
    // A single inner dot, inner spaces and non-ASCII characters are all accepted.
    for (const QString& name : {QStringLiteral("Test1"), QStringLiteral("Test.1"),
                                QStringLiteral("Aero Lab 2019"), QStringLiteral("Nicolò €")}) {
        EXPECT_EQ(plainNameProblem(name), QString()) << name.toStdString();
    }
}

TEST(CertificateBase, DropsTheFolderAndOnlyAKnownExtension) {
    // Cases: both separators, a dot inside the name, an extension in capitals, no extension, and
    // an unknown extension that is kept.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("C:\\other\\Test1.vmr"), QStringLiteral("Test1")},
        {QStringLiteral("/home/op/Test.1.vmr"), QStringLiteral("Test.1")},
        {QStringLiteral("Test1.VMT"), QStringLiteral("Test1")},
        {QStringLiteral("Test1"), QStringLiteral("Test1")},
        {QStringLiteral("photo.jpg"), QStringLiteral("photo.jpg")},
    };
    for (const auto& [chosen, base] : cases) {
        EXPECT_EQ(certificateBase(chosen), base) << chosen.toStdString();
    }
}

}  // namespace
}  // namespace velmora::cert
