# Run by cpack while it installs into its staging folder ($DESTDIR) for the Debian package: lays
# the distribution's defaults into /etc/xdg/tarnivox there.
if(NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "")
  message(FATAL_ERROR "The distribution's defaults are staged for a package only")
endif()
# file(INSTALL) puts an absolute destination below $DESTDIR.
file(INSTALL ${CMAKE_CURRENT_LIST_DIR}/settings.ini
     DESTINATION /etc/xdg/tarnivox
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
