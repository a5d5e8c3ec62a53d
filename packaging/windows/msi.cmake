# Builds the Windows Installer package from the build folder's install
# tree, the one the zip and the NSIS installer are made of (cmake
# --install into a staging folder), with Debian's wixl-heat and wixl:
#   cmake -DBUILD_DIR=build-windows -DVERSION=1.0.0 -DOUTPUT=quorvel-1.0-win64.msi
#         -DICON=quorvel.ico -DHELP_LINK=https://... -P msi.cmake
# VERSION has three parts (Windows Installer compares those). The staging
# folder and the generated file list go into OUTPUT's folder, beside it.
cmake_minimum_required(VERSION 3.21)

# What ties every version of the package together: a later one finds and
# replaces an earlier one by it. Never change it.
set(upgrade_code D8A253C5-2F11-4F0A-A1B3-932A1792A8AC)

foreach(v IN ITEMS BUILD_DIR VERSION OUTPUT ICON HELP_LINK)
  if(NOT DEFINED ${v} OR "${${v}}" STREQUAL "")
    message(FATAL_ERROR "msi.cmake: -D${v}=... missing")
  endif()
endforeach()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "msi.cmake: VERSION ${VERSION} is not MAJOR.MINOR.PATCH")
endif()
find_program(WIXL wixl REQUIRED)
find_program(WIXL_HEAT wixl-heat REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)

# Each version a product of its own, the same one for the same version.
string(UUID product_code NAMESPACE ${upgrade_code} NAME "quorvel-${VERSION}" TYPE SHA1 UPPER)

get_filename_component(output "${OUTPUT}" ABSOLUTE)
get_filename_component(out_dir "${output}" DIRECTORY)
get_filename_component(out_name "${output}" NAME_WLE)
set(work ${out_dir}/${out_name}-msi)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${work}/root
  OUTPUT_FILE ${work}/install.log COMMAND_ERROR_IS_FATAL ANY)

# The file list, sorted so that the same tree gives the same list.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${work} ${work}/root/*)
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE ${work}/files.txt "${listing}\n")
execute_process(COMMAND ${WIXL_HEAT} -p root/ --component-group AppFiles --var var.SourceDir
                        --directory-ref INSTALLFOLDER --win64
  WORKING_DIRECTORY ${work} INPUT_FILE ${work}/files.txt OUTPUT_FILE ${work}/files.wxs
  COMMAND_ERROR_IS_FATAL ANY)

# wixl takes the files it packs by paths relative to its sources: all in
# the work folder.
file(COPY ${CMAKE_CURRENT_LIST_DIR}/quorvel.wxs ${ICON} DESTINATION ${work})
get_filename_component(icon ${ICON} NAME)
execute_process(COMMAND ${WIXL} -a x64 -o ${output}
    -D Version=${VERSION} -D ProductCode=${product_code} -D UpgradeCode=${upgrade_code}
    -D SourceDir=root -D Win64=yes -D Icon=${icon} -D HelpLink=${HELP_LINK}
    quorvel.wxs files.wxs
  WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# What wixl does not write: the desktop shortcut only when asked for, and
# always removed with the rest (Wine evaluates the condition again when
# uninstalling, where the property is not given); and the two public
# properties passed on to the installing service of a managed install
# (Group Policy, Intune) as well.
execute_process(COMMAND ${MSIBUILD} ${output}
    -q "UPDATE `Component` SET `Condition` = 'DESKTOP_SHORTCUT = 1 OR REMOVE = \"ALL\"' WHERE `Component` = 'DesktopShortcut'"
    -q "UPDATE `Property` SET `Value` = 'INSTALLFOLDER;DESKTOP_SHORTCUT;WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED' WHERE `Property` = 'SecureCustomProperties'"
  COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${output}: Quorvel ${VERSION}, ProductCode {${product_code}}")
