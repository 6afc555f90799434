# Takes picture_tool through an artist's day on a tiny assets folder. Expects TOOL and SCRATCH.

set(assets ${SCRATCH}/assets)
set(output ${SCRATCH}/output)

function(draw path attributes content)
    file(WRITE ${assets}/${path}.svg "<svg xmlns=\"http://www.w3.org/2000/svg\" ${attributes}>${content}</svg>")
endfunction()

function(expect_render outcome message)
    execute_process(COMMAND ${TOOL} render ${assets} ${output} ${SCRATCH}/cache
                    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT status EQUAL outcome OR NOT said MATCHES "${message}")
        message(FATAL_ERROR "expected status ${outcome} and '${message}', got ${status}: ${said}")
    endif()
endfunction()

function(expect_file file pattern)
    file(READ ${file} text)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${file} does not match '${pattern}': ${text}")
    endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(WRITE ${assets}/_recipes/materials.txt "first #A1A1A1 #A2A2A2 #A3A3A3\ngold #FFE98A #FFC93C #E8992A\n")
file(WRITE ${assets}/_recipes/coins.txt "family Coins 8 6\ncoin dot:gold@4,3 // a comment\n")
draw(_parts/dot "" "<circle id=\"dot\" r=\"3\" fill=\"#a2a2a2\"/>")
draw(UI/panel "stroke-width=\"3\" width=\"20\" height=\"10\" data-border=\"4\"" "")

expect_render(0 "Rendered 2 files for 2")
expect_file(${output}/pictures.tsv "^Coins/coin\t8\t6\t0\nUI/panel\t20\t10\t4\n$")
expect_file(${SCRATCH}/cache/Coins/coin.svg "translate\\(4 3\\).*id=\"layer0-dot\".*#FFC93C")
expect_render(0 "Rendered 0 files for 2")

# A changed part redoes only the pictures that use it.
draw(_parts/dot "" "<circle r=\"2\"/>")
expect_render(0 "Rendered 1 files for 2")

# A drawing wins over a recipe, and a removed one leaves nothing behind.
draw(Coins/coin "width=\"5\" height=\"5\"" "")
file(REMOVE ${assets}/UI/panel.svg)
expect_render(0 "Rendered 1 files for 1")
expect_file(${output}/pictures.tsv "^Coins/coin\t5\t5\t0\n$")
if(EXISTS ${output}/UI/panel.png)
    message(FATAL_ERROR "a removed picture was left behind")
endif()

# A large picture has a coarse copy for as long as it is large.
draw(Coins/coin "width=\"400\" height=\"400\"" "")
expect_render(0 "Rendered 2 files for 1")
draw(Coins/coin "width=\"5\" height=\"5\"" "")
expect_render(0 "Rendered 1 files for 1")
if(EXISTS ${output}/Coins/coin.coarse.png)
    message(FATAL_ERROR "a stale coarse copy was left behind")
endif()

# Words and bitmaps are refused: the game writes its words itself.
draw(UI/label "width=\"5\" height=\"5\"" "<text>9</text>")
expect_render(1 "UI/label: <text> is not allowed")
draw(UI/label "width=\"5\" height=\"5\"" "<image href=\"photo.png\"/>")
expect_render(1 "UI/label: <image> is not allowed")
file(REMOVE ${assets}/UI/label.svg)

# A broken drawing fails every build until it is mended, not just the first.
draw(Coins/coin "width=\"5\" height=\"5\"" "<g>")
expect_render(1 "cannot render .*coin")
expect_render(1 "cannot render .*coin")

file(APPEND ${assets}/_recipes/coins.txt "medal dot:brass\n")
expect_render(1 "coins.txt:3: unknown material brass")
