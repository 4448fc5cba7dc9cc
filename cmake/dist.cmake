# The target `dist` fills dist/ with what a user copies into the plug-in folder.
set(dist ${PROJECT_SOURCE_DIR}/dist)
set(support "${dist}/ZorvexMaximizer Files")
set(docs ${PROJECT_SOURCE_DIR}/docs)

# Debian's own Python, which is the one that sees Debian's ReportLab.
file(GLOB manual_sources CONFIGURE_DEPENDS ${docs}/manual/*.*)
add_custom_command(OUTPUT manual.pdf
  COMMAND /usr/bin/python3 -B ${docs}/manual/build.py manual.pdf
  DEPENDS ${manual_sources} ${docs}/editor.png
  VERBATIM)

set(copy ${CMAKE_COMMAND} -E copy_if_different)
add_custom_target(dist
  COMMAND ${CMAKE_COMMAND} -E make_directory ${support}
  COMMAND ${copy} $<TARGET_FILE:ZorvexMaximizer> ${dist}
  COMMAND ${copy} manual.pdf "${support}/ZorvexMaximizer Manual.pdf"
  COMMAND ${copy} ${docs}/third-party-notices.txt "${support}/Third-Party Notices.txt"
  DEPENDS manual.pdf
  VERBATIM)
