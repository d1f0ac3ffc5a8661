# The game's fonts are Debian font packages (scripts/setup installs them), linked into the build's
# assets under the resources paths the game loads them by. A missing one is named with its package;
# its texts then print in the fallback fonts, or as boxes where no font has their script.
set(kx_font_dir /usr/share/fonts/truetype)
set(kx_fonts
  # resources path              system file                            package
  "Font/NotoSans-Bold.ttf"      "noto/NotoSans-Bold.ttf"               fonts-noto-core
  "Font/NotoSerifThai-Bold.ttf" "noto/NotoSerifThai-Bold.ttf"          fonts-noto-core
  "Font/CookieRunBlack.ttc"     "wqy/wqy-microhei.ttc"                 fonts-wqy-microhei
  "Font/LuckiestGuy-Regular.ttf" "dejavu/DejaVuSans-Bold.ttf"          fonts-dejavu-core
  "Fonts/Fallback/Latin.ttf"    "dejavu/DejaVuSans.ttf"                fonts-dejavu-core
  "Fonts/Fallback/CJK.ttc"      "wqy/wqy-microhei.ttc"                 fonts-wqy-microhei
  "Fonts/Fallback/Devanagari.ttf" "noto/NotoSansDevanagari-Bold.ttf"   fonts-noto-core
  "Fonts/Fallback/Thai.ttf"     "noto/NotoSansThai-Regular.ttf"        fonts-noto-core)

list(LENGTH kx_fonts kx_font_fields)
math(EXPR kx_font_last "${kx_font_fields} - 1")
foreach(i RANGE 0 ${kx_font_last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET kx_fonts ${i} resource)
  list(GET kx_fonts ${j} file)
  list(GET kx_fonts ${k} package)
  set(target ${CMAKE_BINARY_DIR}/assets/${resource})
  if(EXISTS ${kx_font_dir}/${file})
    get_filename_component(target_dir ${target} DIRECTORY)
    file(MAKE_DIRECTORY ${target_dir})
    file(CREATE_LINK ${kx_font_dir}/${file} ${target} COPY_ON_ERROR SYMBOLIC)
  else()
    file(REMOVE ${target})
    message(WARNING "font ${resource} is missing: ${kx_font_dir}/${file} comes with the Debian package "
                    "${package} (scripts/setup installs it)")
  endif()
endforeach()
