# Runs at install time (install(CODE) sets POFO_PACKAGING_SOURCE, POFO_PACKAGING_BINARY
# and POFO_SERVER_BINDIR): the unit and the config file go where systemd and admins look
# for them, /lib/systemd/system and /etc, for the /usr prefix the packages use, and below
# any other prefix (`cmake --install build --prefix ~/pofo`) so such an install stays in it.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(unit_dir /lib/systemd/system)
  set(config_dir /etc)
else()
  set(unit_dir ${CMAKE_INSTALL_PREFIX}/lib/systemd/system)
  set(config_dir ${CMAKE_INSTALL_PREFIX}/etc)
endif()
set(POFO_SERVER_BIN ${CMAKE_INSTALL_PREFIX}/${POFO_SERVER_BINDIR}/pofo-server)
set(POFO_SERVER_CONF ${config_dir}/pofo-server.conf)
# Each run fills in the unit in a folder of its own: packagings of one build folder at once
# (parallel test runs) would otherwise write, and remove, the same file under each other.
string(RANDOM LENGTH 16 run)
set(scratch ${POFO_PACKAGING_BINARY}/unit-${run})
configure_file(${POFO_PACKAGING_SOURCE}/pofo-server.service.in ${scratch}/pofo-server.service @ONLY)
file(INSTALL ${scratch}/pofo-server.service DESTINATION ${unit_dir})
file(REMOVE_RECURSE ${scratch})
file(INSTALL ${POFO_PACKAGING_SOURCE}/pofo-server.conf DESTINATION ${config_dir})
