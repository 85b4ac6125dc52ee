# Puts the page's style, script and worker, and the compiled module, into the page's HTML:
#   cmake -DFORRAS=<web/oldal> -DMODUL=<portable module .js> -DMODUL_SIMD=<SIMD module .js>
#         -DVERZIO=<x.y> -DKI=<zorvanto.html> -P Osszefuz.cmake
# A part that holds "</script" or "</style" would end its element early, so it is refused.
cmake_policy(VERSION 3.22)
file(READ ${FORRAS}/oldal.html html)
file(READ ${FORRAS}/oldal.css css)
file(READ ${FORRAS}/oldal.js oldal_js)
file(READ ${FORRAS}/munkas.js munkas_js)
file(READ ${MODUL} modul_js)
file(READ ${MODUL_SIMD} modul_simd_js)
foreach(resz css oldal_js munkas_js modul_js modul_simd_js)
  string(TOLOWER "${${resz}}" kis)
  string(FIND "${kis}" "</script" hol)
  string(FIND "${kis}" "</style" hol2)
  if(NOT hol EQUAL -1 OR NOT hol2 EQUAL -1)
    message(FATAL_ERROR "${resz} holds an end tag that would end its element in the page")
  endif()
endforeach()
# The worker's script is the two modules followed by the worker's own code.
string(REPLACE "/*@CSS@*/" "${css}" html "${html}")
string(REPLACE "/*@OLDAL@*/" "${oldal_js}" html "${html}")
string(REPLACE "/*@MUNKAS@*/" "${modul_js}\n${modul_simd_js}\n${munkas_js}" html "${html}")
string(REPLACE "@VERZIO@" "${VERZIO}" html "${html}")
file(WRITE ${KI} "${html}")
