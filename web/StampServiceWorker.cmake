# Writes SITE/service-worker.js from TEMPLATE with @CACHE_VERSION@ set to a digest of the site's files,
# and SITE/quillby-sizes.json with the sizes of the two large files, for the page's loading bar
# (a compressed download does not tell how large the file is).
file(SIZE "${SITE}/quillby.wasm" wasm_size)
file(SIZE "${SITE}/quillby.data" data_size)
file(WRITE "${SITE}/quillby-sizes.json" "{\"quillby.wasm\": ${wasm_size}, \"quillby.data\": ${data_size}}\n")
set(digests "")
foreach(file index.html quillby-page.js manifest.webmanifest icon.svg quillby.js quillby.wasm quillby.data quillby-sizes.json)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 CACHE_VERSION "${digests}")
string(SUBSTRING "${CACHE_VERSION}" 0 16 CACHE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
