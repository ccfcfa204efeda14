# For the leak checker: every program is linked with the graphics library's loader and with the
# software driver, so that both stay loaded until the program ends. The driver keeps tables for
# the life of the process in its own globals; the window system unloads it when the last window
# closes, after which the checker no longer searches those globals and would report what they
# held as lost. Kept loaded, the driver's memory is seen as in use and nothing needs hiding.
option(SHELTER_KEEP_DRIVER_LOADED "Link programs with the graphics driver so that it stays loaded" OFF)
if(SHELTER_KEEP_DRIVER_LOADED)
  find_file(SHELTER_SOFTWARE_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri
            NO_DEFAULT_PATH REQUIRED)
  # The driver's files are links to one library that names itself by a file name none of them
  # has; the loader finds it under that name here.
  set(driver_folder "${PROJECT_BINARY_DIR}/driver")
  file(MAKE_DIRECTORY "${driver_folder}")
  file(CREATE_LINK "${SHELTER_SOFTWARE_DRIVER}" "${driver_folder}/libgallium_dri.so" SYMBOLIC)
  add_link_options("LINKER:--push-state,--no-as-needed" "${SHELTER_SOFTWARE_DRIVER}" -lEGL
                   "LINKER:--pop-state" "LINKER:-rpath,${driver_folder}")
endif()
