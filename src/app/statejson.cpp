#include "statejson.h"

#include <QJsonArray>

namespace velmora::app {

QJsonObject benchStateJson(const measure::BenchState& b, const link::LinkState& link) {
    QJsonArray misure;
    for (double v : b.MISURE) {
        misure.append(v);
    }
    return QJsonObject{
        {QStringLiteral("MISURE"), misure},
        {QStringLiteral("STATO"), int(b.STATO)},
        {QStringLiteral("CSPEED"), int(link.CSPEED)},
        {QStringLiteral("TESTALETTA"), link.TESTALETTA},
    };
}

}  // namespace velmora::app
