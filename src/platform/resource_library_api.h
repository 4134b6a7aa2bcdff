#pragma once
// The portal's two resource libraries: "KvxRes.so" (character faces, medals, guilds, the
// players' own faces) and "DarOvi.so" (avatar items and lists). Both sides include this
// header: the libraries define the exports with C linkage, the client binds them by name.
//
// Bitmaps: every platform::Bitmap* a library hands out, returned or posted, is a new
// object that the receiver deletes.
//
// The window the libraries answer later is the session link's post target (KvxPostTarget).
// A later answer is posted from a thread of the library's own, after the library has
// filled what it answers; the library joins that thread before it is unloaded, so the post
// target must stay callable until the library is closed.
#include <stdint.h>

#include "platform/bitmap.h"
#include "platform/session_library_api.h"

extern "C" {

enum {
    // Posted by resGetCurHead's later answer: wparam the portal number, lparam a
    // platform::Bitmap* (68 x 76, green 0x00FF00 transparent) or 0.
    RES_WM_LOADUSERFACE = 0x3626,
    // Posted by GetAvatarListPost's later answer once the buffer is filled: wparam 1,
    // lparam the portal number.
    RES_WM_GETPOSAVATARLIST = 0x3627,
    // Size of the name, description and script buffers.
    RES_TEXT_SIZE = 256,
    // Size of an avatar list buffer.
    RES_AVATAR_LIST_SIZE = 1024,
    // Size of a character face.
    RES_FACE_WIDTH = 68,
    RES_FACE_HEIGHT = 76,
};

// --- KvxRes.so ---
// A character face (face 0..18, clothing 0..99 picks the shirt) on green, or null.
typedef platform::Bitmap* ResLoadCharBmpFn(int face, int clothing, int reserved);
// Name or description of a medal into `buffer` (NUL-terminated, at most size - 1 bytes);
// the description of an animated medal is its frame script, empty for a still one.
typedef int ResGetMedalTextFn(int medal, char* buffer, int size, const char* game);
// A medal's picture (animated ones hold their frames side by side), keyed on the colour
// of pixel (0, 0); null for an unknown medal.
typedef platform::Bitmap* ResGetMedalBmpFn(int medal, const char* game);
// A guild's shield on green, or null.
typedef platform::Bitmap* ResGetBigGuildBmpFn(int guild, const char* game);
typedef int ResGetGuildNameFn(int guild, char* buffer, int size, const char* game);
// A player's own face: the picture at once, or null; then, when the player has one, it is
// posted later as `message` to `window`. `unused` may be null.
typedef platform::Bitmap* ResGetCurHeadFn(int kvxnum, int* unused, const KvxPostTarget* window,
                                          uint32_t message);
typedef void ResSetResNameFn(const char* name);

// --- DarOvi.so ---
// The avatar list of a portal number (decimal text): "<number> <code> <code> ...". Nonzero
// when `buffer` was filled now; 0 when it will be filled later and `message` posted. The
// buffer must stay valid until that message has been handled.
typedef int GetAvatarListPostFn(const char* kvxnum, char* buffer, int size,
                                const KvxPostTarget* window, uint32_t message, int reserved);
// An item's colour bitmap (opacity 0) or opacity bitmap (opacity 1; grey, white opaque);
// `offset` receives the layer position (x, y). Null for an unknown item.
typedef platform::Bitmap* GetAvatarOrigBmpFn(int item, int opacity, int* offset, int reserved);
// The same for an animated item, whose frames lie side by side; `frames` receives their count.
typedef platform::Bitmap* GetAvatarOrigBmpSetFn(int item, int opacity, int* offset, int* frames,
                                                int reserved);
// An item's frame script ("frame,delay,frame,delay,..."), empty when it has none.
typedef int GetAvatarScriptFn(int item, char* buffer, int size, int reserved);

KVX_API ResLoadCharBmpFn resLoadCharBmp;
KVX_API ResGetMedalTextFn resGetMedalName;
KVX_API ResGetMedalTextFn resGetMedalDesc;
KVX_API ResGetMedalBmpFn resGetMedalBmp;
KVX_API ResGetBigGuildBmpFn resGetBigGuildBmp;
KVX_API ResGetGuildNameFn resGetGuildName;
KVX_API ResGetCurHeadFn resGetCurHead;
KVX_API ResSetResNameFn resSetResName;

KVX_API GetAvatarListPostFn GetAvatarListPost;
KVX_API GetAvatarOrigBmpFn GetAvatarOrigBmp;
KVX_API GetAvatarOrigBmpSetFn GetAvatarOrigBmpSet;
KVX_API GetAvatarScriptFn GetAvatarScript;

// The exports a client calls, bound by name (null when not bound).
typedef struct KvxResExports {
    ResLoadCharBmpFn* resLoadCharBmp;
    ResGetMedalTextFn* resGetMedalName;
    ResGetMedalTextFn* resGetMedalDesc;
    ResGetMedalBmpFn* resGetMedalBmp;
    ResGetBigGuildBmpFn* resGetBigGuildBmp;
    ResGetGuildNameFn* resGetGuildName;
    ResGetCurHeadFn* resGetCurHead;
} KvxResExports;

typedef struct DarOviExports {
    GetAvatarListPostFn* GetAvatarListPost;
    GetAvatarOrigBmpFn* GetAvatarOrigBmp;
    GetAvatarOrigBmpSetFn* GetAvatarOrigBmpSet;
    GetAvatarScriptFn* GetAvatarScript;
} DarOviExports;

}  // extern "C"
