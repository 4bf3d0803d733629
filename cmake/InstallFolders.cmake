# Included by install-time code: makes the folders of the data folder and of the bundle, and
# copies trees of files into them, without ever touching a folder that exists. A folder that an
# administrator narrowed, or gave a sticky bit or an access list, keeps them through every update
# (a chmod would also rewrite an access list's mask, and the mask limits its named entries).
# install(DIRECTORY) cannot be used for this: it chmods every destination folder on each install,
# to the source folder's mode when it is given none. Files are file(INSTALL)'s: a changed file is
# replaced by a new one (the installing account's, without the old one's access list), and an
# unchanged one is still chmodded to 0644 (0755 the program), as the bundle's files are meant to be.

# Makes <folder> with <mode> (octal: 2755) when it is missing, and its missing parents with the
# same mode. mkdir -m never lets a folder be wider than <mode>, whatever the umask, where
# file(MAKE_DIRECTORY) and then file(CHMOD) would leave it open to everyone in between under
# umask 000.
function(lum_make_folder folder mode)
    if(folder STREQUAL "" OR IS_DIRECTORY "${folder}")
        return()
    endif()
    get_filename_component(parent "${folder}" DIRECTORY)
    if(NOT parent STREQUAL folder)
        lum_make_folder("${parent}" "${mode}")
    endif()
    execute_process(COMMAND mkdir -m "${mode}" -- "${folder}" RESULT_VARIABLE failed ERROR_VARIABLE why)
    if(failed)
        message(FATAL_ERROR "Cannot make the folder ${folder}: ${why}")
    endif()
endfunction()

# Installs the files under <source> whose names match <pattern>, in their sub-folders, into
# <destination> (an absolute path without DESTDIR, as file(INSTALL) takes it). Missing folders
# are made 02755; each file becomes 0644, as file(INSTALL) sets it on every install.
function(lum_copy_tree source destination pattern)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${source}" "${source}/${pattern}")
    foreach(file IN LISTS files)
        get_filename_component(sub "${file}" DIRECTORY)
        set(folder "${destination}")
        if(NOT sub STREQUAL "")
            string(APPEND folder "/${sub}")
        endif()
        lum_make_folder("$ENV{DESTDIR}${folder}" 2755)
        file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${source}/${file}")
    endforeach()
    # file(INSTALL) lists what it installed for install_manifest.txt in this function's scope.
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
