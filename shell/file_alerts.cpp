// Faults of icon files as the alerts the user has always been shown.
#include "shell/file_alerts.h"

#include "base/resource_strings.h"
#include "tambex_rsc.h"

int16_t file_fault_alert(FileFault fault) {
    switch (fault) {
    case FILE_FULL: return AL_FULL;
    case FILE_NO_SLOT: return AL_NO_SLOT;
    case FILE_NO_ICO_IMAGE: return AL_NO_ICO_IMAGE;
    case FILE_DESKTOP_72: return AL_DESKTOP_72;
    case FILE_RSC_OUTSIDE: return AL_RSC_OUTSIDE;
    case FILE_RSC_TREE: return AL_RSC_TREE;
    case FILE_RSC_SIZE: return AL_RSC_SIZE;
    case FILE_RSC_MANY: return AL_RSC_MANY;
    case FILE_RSC_EMPTY: return AL_RSC_EMPTY;
    case FILE_RCS_SEVERAL: return AL_RCS_ONE;
    case FILE_ICO_TOO_BIG: return AL_ICO_TOO_BIG;
    default: return -1;
    }
}

void alert_file_fault(FileFault fault) {
    if (const int16_t alert = file_fault_alert(fault); alert >= 0) alert_rsrc(alert, 1);
}
