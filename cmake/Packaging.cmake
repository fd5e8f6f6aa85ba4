# The Debian package: `make package` (cpack -G DEB) writes
# velund_<version>_<arch>.deb. Its library dependencies are read from the
# binaries (dpkg-shlibdeps); the fonts the seals are drawn with and Qt's
# platform plugins are named here, as nothing links against them.
set(VELUND_MAINTAINER "Velund developers <velund@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velund)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VELUND_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "office seal designer with hand-pressed imprints")
set(CPACK_PACKAGE_DESCRIPTION
    "Velund designs office seals (round, oval, rectangular, polygonal and\n"
    "free-outline ink seals) and renders them as pictures that look\n"
    "hand-pressed. The designer velund has a live preview, imprint tools,\n"
    "printing at true size and .q80 design files. velund-render makes the\n"
    "same seals on the command line as PNG, BMP, JPEG, SVG or PDF.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELUND_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2, fonts-opensymbol, fonts-symbola, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What Debian asks of every package: its copyright and changelog in
# <prefix>/share/doc/velund.
include(GNUInstallDirs)
set(doc ${PROJECT_BINARY_DIR}/package-doc)
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in ${doc}/copyright @ONLY)
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${doc}/changelog
     "velund (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${PROJECT_VERSION}.\n\n"
     " -- ${VELUND_MAINTAINER}  ${changelog_date}\n")
add_custom_command(OUTPUT ${doc}/changelog.gz
                   COMMAND gzip -9nkf ${doc}/changelog
                   DEPENDS ${doc}/changelog VERBATIM)
add_custom_target(velund_package_doc ALL DEPENDS ${doc}/changelog.gz)
install(FILES ${doc}/copyright ${doc}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velund)

include(CPack)
