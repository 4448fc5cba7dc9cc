# The target `dist` fills dist/ with what a user copies into the plug-in folder.
set(dist ${PROJECT_SOURCE_DIR}/dist)

add_custom_target(dist
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:ZorvexMaximizer> ${dist}
  VERBATIM)
