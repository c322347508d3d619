# Run by cpack after it built the packages (CPACK_POST_BUILD_SCRIPTS): mends the -dbgsym
# package as Debian's own tools make it. CPack writes its md5sums with the absolute paths
# of its staging directory; here they are listed relative to the package root, and the
# package's documentation directory points to the main package's (copyright, changelog),
# as dh_strip does.
foreach(datei IN LISTS CPACK_PACKAGE_FILES)
  if(NOT datei MATCHES "-dbgsym_.*\\.ddeb$")
    continue()
  endif()
  set(wurzel "${datei}.wurzel")
  file(REMOVE_RECURSE "${wurzel}")
  execute_process(COMMAND dpkg-deb -R "${datei}" "${wurzel}" COMMAND_ERROR_IS_FATAL ANY)
  file(MAKE_DIRECTORY "${wurzel}/usr/share/doc")
  file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${wurzel}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym"
       SYMBOLIC)
  file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${wurzel}" "${wurzel}/usr/*")
  list(SORT dateien)
  set(summen "")
  foreach(f IN LISTS dateien)
    if(IS_SYMLINK "${wurzel}/${f}")
      continue()
    endif()
    file(MD5 "${wurzel}/${f}" summe)
    string(APPEND summen "${summe}  ${f}\n")
  endforeach()
  file(WRITE "${wurzel}/DEBIAN/md5sums" "${summen}")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${wurzel}" "${datei}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${wurzel}")
endforeach()
