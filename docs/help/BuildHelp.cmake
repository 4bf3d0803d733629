# Run by the build (cmake -P): turns the guide's Markdown source into the help document.
#   MARKDOWN   the markdown_py program      WEASYPRINT  the weasyprint program
#   SOURCE     docs/help (guide.md, guide.css, pictures/)
#   WORK       a folder for the page it makes on the way
#   OUTPUT     the PDF to write
set(body "${WORK}/guide-body.html")
execute_process(
    COMMAND "${MARKDOWN}" -x toc -x tables -x attr_list -x def_list -x md_in_html -o html
            -f "${body}" "${SOURCE}/guide.md"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "markdown_py could not read ${SOURCE}/guide.md")
endif()
file(READ "${body}" content)
set(page "${WORK}/guide.html")
file(WRITE "${page}" "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>Lumivarro Quarn Help</title>
<meta name=\"author\" content=\"Lumivarro\">
<meta name=\"description\" content=\"User guide of the Lumivarro speed-reading trainer\">
</head>
<body>
${content}
</body>
</html>
")
execute_process(
    COMMAND "${WEASYPRINT}" --quiet -s "${SOURCE}/guide.css" -u "${SOURCE}/" "${page}" "${OUTPUT}.part"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "weasyprint could not make ${OUTPUT}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
