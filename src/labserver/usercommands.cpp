/*
 * Runs the server's account commands on the given Accounts. list prints one tab-separated line per
 * account, add parses its options and reads a password, passwd reads a new one and remove deletes
 * the account. Each command's argument count is checked exactly. Anything else prints the usage
 * and returns 2, a failure reported by Accounts returns 1, and success returns 0.
 */
#include "usercommands.h"

namespace velmora::labserver {

namespace {

QString readPassword(QTextStream& input) {
    QString line = input.readLine();
    // A line piped from a file with Windows line endings ends in a carriage return, which would
    // otherwise become part of the password.
    if (line.endsWith(QLatin1Char('\r'))) {
        line.chop(1);
    }
    return line;
}

}  // namespace

int runUserCommand(Accounts& accounts, const QStringList& args, QTextStream& input,
                   QTextStream& out, QTextStream& err) {
    const QString action = args.value(0);
    const QString name = args.value(1);
    QString error;
    if (action == QLatin1String("list") && args.size() == 1) {
        for (const Accounts::Account& a : accounts.list()) {
            out << a.name << '\t' << a.code << '\t' << a.version << '\n';
        }
        return 0;
    }
    if (action == QLatin1String("add") && !name.isEmpty()) {
        int code = -1;
        int version = Accounts::kDefaultVersion;
        // Options come in pairs after NAME. A missing value, an unknown word or a non-number fails
        // the pair, and the version range is checked after each pair.
        for (int i = 2; i < args.size(); ++i) {
            bool ok = i + 1 < args.size();
            if (args.at(i) == QLatin1String("--code") && ok) {
                code = args.at(++i).toInt(&ok);
            } else if (args.at(i) == QLatin1String("--version") && ok) {
                version = args.at(++i).toInt(&ok);
            } else {
                ok = false;
            }
            if (!ok || version < 0 || version > 99) {
                err << "velmora-server: user add NAME --code N [--version 0..99]\n";
                return 2;
            }
        }
        // The code has no default: -1 marks it as not given, and a negative --code is refused the
        // same way.
        if (code < 0) {
            err << "velmora-server: user add needs --code N (10: certificates, 20: enabled)\n";
            return 2;
        }
        if (!accounts.add(name, readPassword(input), code, version, &error)) {
            err << "velmora-server: " << error << '\n';
            return 1;
        }
        return 0;
    }
    if (action == QLatin1String("passwd") && args.size() == 2) {
        if (!accounts.setPassword(name, readPassword(input), &error)) {
            err << "velmora-server: " << error << '\n';
            return 1;
        }
        return 0;
    }
    if (action == QLatin1String("remove") && args.size() == 2) {
        if (!accounts.remove(name, &error)) {
            err << "velmora-server: " << error << '\n';
            return 1;
        }
        return 0;
    }
    err << "velmora-server: user add NAME --code N [--version V] | user passwd NAME |"
           " user remove NAME | user list\n";
    return 2;
}

}  // namespace velmora::labserver
