# The Debian package (cpack -G DEB in the build folder; scripts/package makes it from a Release
# build). Its dependencies are the shared libraries the programs link, found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME merkat)
set(CPACK_PACKAGE_VENDOR Valdor)
set(CPACK_PACKAGE_CONTACT "Valdor <pomoc@merkat.pl>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portfolio manager for the Warsaw stock exchange")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Merkat keeps the portfolios of a private investor on the Warsaw stock exchange and values them\n against a local database of daily quotes: holdings, cash, margin deposits, results,\n commissions, rates of return, charts and reports. The interface is Polish.")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.merkat.pl/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Texts need a font; "Pomoc..." and the WWW pages open through the desktop's xdg-open; the icon
# theme the icons go into is found by its index.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils, hicolor-icon-theme")
include(CPack)
