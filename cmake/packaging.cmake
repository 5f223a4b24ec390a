# `cpack -G DEB` in the build folder makes wortlinde_<version>_<arch>.deb from
# what `cmake --install` puts in place. The libraries the program links are
# found by dpkg-shlibdeps; what it only loads or asks for by name is listed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wortlinde)
set(CPACK_PACKAGE_VENDOR "The Wortlinde team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "English-speaking children practise German in ten small games")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/wortlinde/wortlinde")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Wortlinde team <wortlinde@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the first line; CPack indents these for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Wortlinde is a desktop program with ten small games, each in its own painted
window: finding the way through a town, remembering where things lie in a
room, describing robbers, shopping, helping an alien at the doctor's,
guessing relatives, a school timetable, a calendar game, a race across
Germany and a game of occupations. The program speaks German, shows the
English translation as a tooltip, and judges answers that are clicked or
typed.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps adds the libraries the program links, among them
# libqt6widgets6 and libqt6multimedia6. Debian's libqt6multimedia6 carries
# its own media plugins, which play the WAV recordings through the desktop's
# sound server, and libqt6gui6 the window system and the GIF, JPEG and ICO
# plugins. The fonts are asked for by name only: Comic Neue stands in for
# Comic Sans MS, DejaVu for Verdana and Arial, Noto Color Emoji paints pictures.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, pipewire-pulse | pulseaudio")

include(CPack)
