// Start-up and staged teardown.
#include <cstdlib>
#include <cstring>
#include <string>

#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_open.h"
#include "editor/edit_table.h"
#include "editor/edit_window.h"
#include "shell/load_icon_file.h"
#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "shell/app.h"
#include "shell/config.h"
#include "base/gem_handles.h"
#include "base/desktop.h"
#include "base/current_windows.h"
#include "base/windows_util.h"
#include "base/bitmaps.h"
#include "base/assert_fail.h"
#include "tambex_rsc.h"
#include "shell/menu_enable.h"
#include "shell/file_select.h"
#include "shell/routing.h"
#include "shell/save_commands.h"

namespace {
constexpr int16_t STAGE_RUNNING = 0;
constexpr int16_t STAGE_REGISTERED = 1;
constexpr int16_t STAGE_NOTHING = 4;
const char* const RSC_MISSING = "[3][Fatal Error !|TAMBEX.RSC|File Not Found][ Abort ]";

// Every run starts from the state a freshly loaded program has.
void reset_state() {
    std::memset(static_cast<void*>(doc_win), 0, sizeof doc_win);
    std::memset(static_cast<void*>(edit_win), 0, sizeof edit_win);
    cur_doc = -1;
    cur_edit = -1;
    cascade_x = cascade_y = 0;
    edit_cascade_x = edit_cascade_y = 0;
    menu_tree = nullptr;
    editor_tree = nullptr;
    vdi_handle = 0;
    config_path[0] = '\0';
    file_select_forget_folder();
}

// True when object obj exists in tree (no earlier object carries LASTOB).
bool tree_has_object(const OBJECT* tree, int16_t obj) {
    for (int16_t i = 0; i < obj; ++i)
        if (tree[i].ob_flags & LASTOB) return false;
    return true;
}

OBJECT* tree_of(int16_t n) {
    OBJECT* tree = nullptr;
    if (rsrc_gaddr(R_TREE, n, &tree) == 0) return nullptr;
    return tree;
}

// The resource file loaded and holds every tree the program uses with all
// the objects the program was built with: the trees are opened without
// further checks, so a short or older file is refused here, at the start.
bool resource_usable() {
    if (rsrc_load("TAMBEX.RSC") == 0) return false;
    const struct {
        int16_t tree, objects;
    } used[] = {{MENU_TREE, MENU_TREE_COUNT},     {PREFS_TREE, PREFS_TREE_COUNT}, {CAPTION_TREE, CAPTION_TREE_COUNT},
                {EDITOR_TREE, EDITOR_TREE_COUNT}, {ABOUT_TREE, ABOUT_TREE_COUNT}, {NEW_TREE, NEW_TREE_COUNT},
                {SAVEAS_TREE, SAVEAS_TREE_COUNT}};
    for (const auto& u : used) {
        const OBJECT* tree = tree_of(u.tree);
        if (tree == nullptr || !tree_has_object(tree, int16_t(u.objects - 1))) {
            rsrc_free();
            return false;
        }
    }
    return true;
}

bool open_workstation() {
    int16_t wchar, hchar, wbox, hbox;
    vdi_handle = graf_handle(&wchar, &hchar, &wbox, &hbox);
    // Device 1 with default attributes in colour 1, raster coordinates.
    int16_t work_in[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    int16_t work_out[57] = {};
    v_opnvwk(work_in, &vdi_handle, work_out);
    return vdi_handle != 0;
}

// A failed consistency check takes the program down as a normal quit does,
// but ends with a failure's status, so that scripts see it.
[[noreturn]] void stop_after_assert(const char*) {
    app_shutdown(0);
    std::exit(ASSERT_EXIT_STATUS);
}

// Each collection keeps its file's whole DOS name, as one opened with the
// file selector does: its title shows the folder, and Save as starts there,
// however the name was typed. A name the DOS form would not lead back to the
// same file is kept as it was given.
void load_command_line(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        FILE* f = dos_fopen(argv[i], "rb");
        if (f == nullptr) continue;
        const std::string full = dos_full_name(argv[i]);
        const bool same = !full.empty() && dos_same_file(full.c_str(), argv[i]);
        load_icon_file(same ? full.c_str() : argv[i], f);  // takes over the stream
    }
}
}  // namespace

int16_t app_init(int argc, char** argv) {
    reset_state();
    set_assert_stop(stop_after_assert);
    set_waiting_redraws_drawer(handle_waiting_redraws);

    int16_t reg[10] = {20, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ap_id = appl_init(reg);
    if (ap_id == -1) return STAGE_NOTHING;

    // No window is redrawn while the command-line files load.
    wind_update(BEG_UPDATE);
    graf_mouse(HOURGLASS, nullptr);

    if (!resource_usable()) {
        graf_mouse(ARROW, nullptr);
        form_alert(1, RSC_MISSING);
        return STAGE_REGISTERED;
    }
    if (!open_workstation()) return STAGE_REGISTERED;

    // The about picture is converted once per run.
    obj_to_device(vdi_handle, tree_of(ABOUT_TREE), ABOUT_PICTURE);

    wind_get(0, WF_WORKXYWH, &desk_area.g_x, &desk_area.g_y, &desk_area.g_w, &desk_area.g_h);
    desk_work = desk_area;

    menu_tree = tree_of(MENU_TREE);
    menu_bar(menu_tree, 1);
    desk_area.g_x = word_align_x(desk_area.g_x);
    editor_tree = tree_of(EDITOR_TREE);

    config_read();
    doc_set_close_saver(save_command);
    load_command_line(argc, argv);

    graf_mouse(ARROW, nullptr);
    wind_update(END_UPDATE);
    update_menu();
    return STAGE_RUNNING;
}

int app_shutdown(int16_t stage) {
    // Occupied slots lose their windows and buffers, whatever the stage;
    // icons still open in editors are not stored back.
    edit_discard_all();
    for (int16_t d = 0; d < MAX_DOCS; ++d) doc_free(d);

    switch (stage) {
    case STAGE_RUNNING:
        menu_bar(nullptr, 0);
        graf_mouse(ARROW, nullptr);
        v_clsvwk(vdi_handle);
        wind_update(END_UPDATE);
        appl_exit();
        // A normal quit succeeds, as Linux programs report it.
        return 0;
    case STAGE_REGISTERED: wind_update(END_UPDATE); return appl_exit();
    default: return STAGE_NOTHING;
    }
}
