# Application shell: writes INPUT as a C++ byte array named SYMBOL into OUTPUT (cmake -P).
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n  " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Application shell: generated from ${INPUT_NAME} at build time.\n"
  "#include \"shell/main_icon_resource.h\"\n\n"
  "const uint8_t ${SYMBOL}Bytes[] = {\n  ${bytes}\n};\n"
  "const size_t ${SYMBOL}Size = ${size};\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
