# What an installation holds, and the Debian package CPack makes of it
# (scripts/package builds it from a clean release tree).
include(GNUInstallDirs)

# The programs link only the system's shared libraries, so installed they need no
# library search path of their own.
foreach(program velmora velmora-cli headsim velmora-server)
  if(TARGET ${program})
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "")
  endif()
endforeach()

install(TARGETS velmora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET headsim)
  install(TARGETS headsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The lab's certificate server, with its systemd unit (installed disabled) and
# its data under /var/lib/velmora-server (made by the postinst script).
if(TARGET velmora-server)
  install(TARGETS velmora-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/velmora-server.service DESTINATION lib/systemd/system)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/postinst)
  # The database drivers are plugins: no library dependency names them.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, passwd")
  set(velmora_server_recommends ", libqt6sql6-psql")
endif()
if(TARGET velmora)
  install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/velmora.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/velmora.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/example.velmora.Velmora.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora bench support <support@velmora.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description, as Debian lays it out: lines under 80 columns, " ." between paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Velmora drives a test bench on which a multirotor drone stands on a measuring"
  "head (load cells, strain gauge, drone voltage and current, power relay,"
  "accelerometer, air sensors). It receives the head's frames over a serial line,"
  "turns them into forces, thrust, power and the efficiency index, shows them"
  "live, runs timed tests and keeps their results, tables and certificates."
  "Every text is in Italian and English."
  "."
  "The package holds the window (velmora), the bench without a window for"
  "scripts (velmora-cli) and the simulated measuring head on a pseudo-terminal"
  "(velmora-headsim)."
  "."
  "It also holds the lab's certificate server (velmora-server): benches log in"
  "and upload to it as to the maker's server, it keeps the certificates in"
  "SQLite or PostgreSQL and shows them on web pages. Its systemd unit is"
  "installed disabled.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends is computed from the shared libraries the programs load.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own catalogues put the file, colour and print dialogs in the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n${velmora_server_recommends}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
