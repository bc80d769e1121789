# Makes a copy of libart's static archive whose uncrossing code writes no
# debugging notes: in art_svp_wind.o, the member that prints them, the calls
# puts, fwrite and art_dprint are renamed to functions that render/raster.cpp
# defines and that drop the text; so is art_warn in art_svp_intersect.o, the
# intersector strokes go through, which notes segments it met twice on stderr.  The code itself is unchanged, so every
# picture comes out as before.
#   cmake -DAR=... -DOBJCOPY=... -DIN=libart_lgpl_2.a -DOUT=quiet.a -DWORK=dir -P quiet-libart.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${AR} t ${IN} OUTPUT_VARIABLE members COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" members "${members}")
string(REPLACE "\n" ";" members "${members}")
execute_process(COMMAND ${AR} x ${IN} WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
foreach(member art_svp_wind.o art_svp_intersect.o)
    if(NOT EXISTS ${WORK}/${member})
        message(FATAL_ERROR "${IN} has no ${member}: not the libart this build knows")
    endif()
endforeach()
execute_process(
    COMMAND ${OBJCOPY}
            --redefine-sym puts=tamlor_libart_note_puts
            --redefine-sym fwrite=tamlor_libart_note_fwrite
            --redefine-sym art_dprint=tamlor_libart_note_printf
            art_svp_wind.o
    WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${OBJCOPY} --redefine-sym art_warn=tamlor_libart_note_printf art_svp_intersect.o
    WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUT})
execute_process(COMMAND ${AR} rcs ${OUT} ${members} WORKING_DIRECTORY ${WORK}
                COMMAND_ERROR_IS_FATAL ANY)
