#include <emscripten/emscripten.h>

#include "../platformSavedFiles.h"

// clang-format off
// The file's bytes, read from the page's file system, offered through a link that downloads them under the file's
// name.
EM_JS(void, sparkfield_download_saved_file, (const char* path), {
    var name = UTF8ToString(path);
    var bytes = FS.readFile(name);
    var url = URL.createObjectURL(new Blob([bytes], {type: name.endsWith('.png') ? 'image/png' : 'application/octet-stream'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = name.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
});
// clang-format on

void sparkfield::platformDeliverSavedFile(const std::string& path) {
    if (path.rfind("/tmp/", 0) == 0) return;
    sparkfield_download_saved_file(path.c_str());
}
