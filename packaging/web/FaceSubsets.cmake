set(ZALVINO_FACE_CHARACTERS ${CMAKE_CURRENT_LIST_DIR}/face_characters.py)

# Subsets of the program's faces (IPAGothic, IPAPGothic for the clock's numerals, Ume P Gothic)
# holding every character the program can draw: those of its sources and tables, of its
# translations and of Qt's Japanese translations, and ASCII (face_characters.py). Made at build
# time with Debian's fontTools, into the folder `folder`; `files` names the subsets made.
function(zalvino_face_subsets folder files)
    # Debian's python, which has fontTools; the faces as fontconfig finds them.
    find_program(ZALVINO_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
    find_program(ZALVINO_PYFTSUBSET pyftsubset REQUIRED)
    find_program(ZALVINO_FC_MATCH fc-match REQUIRED)
    set(ZALVINO_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
        "Folder of Qt's compiled translations (qtbase_ja.qm)")

    # Every character the program can draw: its sources and tables, its translations and Qt's.
    file(GLOB_RECURSE program_texts CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/toolkit/*.cpp ${PROJECT_SOURCE_DIR}/toolkit/*.h
        ${PROJECT_SOURCE_DIR}/sheetmodel/*.cpp ${PROJECT_SOURCE_DIR}/sheetmodel/*.h
        ${PROJECT_SOURCE_DIR}/gauge/*.cpp ${PROJECT_SOURCE_DIR}/gauge/*.h
        ${PROJECT_SOURCE_DIR}/sheetpages/*.cpp ${PROJECT_SOURCE_DIR}/sheetpages/*.h
        ${PROJECT_SOURCE_DIR}/window/*.cpp ${PROJECT_SOURCE_DIR}/window/*.h
        ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/toolkit/translations/*.ts)
    set(qt_translation ${ZALVINO_QT_TRANSLATIONS}/qtbase_ja.qm)
    set(characters ${folder}/face-characters.txt)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${characters}
        COMMAND ${ZALVINO_PYTHON} ${ZALVINO_FACE_CHARACTERS}
            ${characters} ${program_texts} ${qt_translation}
        DEPENDS ${ZALVINO_FACE_CHARACTERS} ${program_texts} ${qt_translation}
        COMMENT "Collecting the characters the program draws")

    set(face_files)
    foreach(face IN ITEMS "IPAGothic:style=Regular" "IPAPGothic:style=Regular"
        "Ume P Gothic:style=Regular")
        execute_process(COMMAND ${ZALVINO_FC_MATCH} --format=%{file} ${face}
            OUTPUT_VARIABLE face_file OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(face_file ${face_file} REALPATH)
        get_filename_component(face_name ${face_file} NAME_WE)
        set(subset ${folder}/${face_name}.ttf)
        add_custom_command(OUTPUT ${subset}
            COMMAND ${ZALVINO_PYFTSUBSET} ${face_file} --text-file=${characters}
                --output-file=${subset}
            DEPENDS ${face_file} ${characters}
            COMMENT "Making the subset of ${face_name}")
        list(APPEND face_files ${subset})
    endforeach()
    set(${files} ${face_files} PARENT_SCOPE)
endfunction()
