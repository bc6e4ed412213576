/*
 * Object names of the window's controls that the bench link code reads or writes, each kept in one
 * place. As inline variables they are a single shared object in every file that includes this
 * header.
 */
#pragma once

#include <QString>

// Names of the window's controls that the bench link reads or writes.
namespace velmora::link::names {

inline const QString kStatusPort = QStringLiteral("StatusBar1.0");
inline const QString kStatusInfo = QStringLiteral("StatusBar1.1");
inline const QString kStatusLink = QStringLiteral("StatusBar1.2");
inline const QString kPortSelector = QStringLiteral("SerialChannel");
inline const QString kLinkPanel = QStringLiteral("lfrequenzarx");
inline const QString kHeadGroup = QStringLiteral("Ftestadimisura");
inline const QString kLinkCheck = QStringLiteral("link1");
inline const QString kCloseLinkItem = QStringLiteral("clink");
inline const QString kPowerPanel = QStringLiteral("ppower");
inline const QString kDemoItem = QStringLiteral("MenuItem33");
inline const QString kTraceMemo = QStringLiteral("Memo1");

}  // namespace velmora::link::names
