/*
 * Binds the two resource libraries and keeps what they deliver. A request passes the library the
 * address of `target_`; a later answer comes back through PostFromLibrary, which posts it to the
 * frame's loop, and the frame then calls OnLoadUserFace or OnAvatarList to store it and feed the
 * panels. Only the pending faces are shared with library threads under a lock; the face and list
 * maps have none, so they belong to the frame's thread. At the end CloseLibraries has to run
 * before ClearAvatarLists, which otherwise does nothing.
 */
#include "shell/portal_resources.h"

#include <cstring>
#include <string_view>

#include "gfx/gfx_color.h"
#include "shell/frame_messages.h"
#include "ui/my_pic.h"

namespace shell {

namespace {
// Pixels of this pure green become the transparent ones when a face is made into a picture.
constexpr std::uint32_t kFaceKey = 0x00FF00;
}  // namespace

// With "/opt/game" and "KvxRes.so" this gives "/opt/game/../KvxRes.so", then
// "/opt/game/KvxRes.so"; an empty folder gives "./../KvxRes.so" and "./KvxRes.so".
std::vector<std::string> ResourceLibraryCandidates(const std::string& program_folder,
                                                   const std::string& name) {
    // Without a known folder "./" keeps the names file paths, never a system search.
    std::string folder = program_folder.empty() ? "." : program_folder;
    if (folder.back() != '/') folder += '/';
    return {folder + "../" + name, folder + name};
}

PortalResources::PortalResources(Poster poster, std::string program_folder)
    : poster_(std::move(poster)), folder_(std::move(program_folder)) {
    // The libraries get a raw pointer to this object through `target_`, so it must stay at one
    // address while they are loaded; the deleted copy operations also rule out moving it.
    target_.context = this;
    target_.post = &PortalResources::PostFromLibrary;
}

PortalResources::~PortalResources() {
    CloseLibraries();
}

// The export tables are emptied before the code behind them is unloaded. RequestUserFace and
// GetPosAvatarList test their pointer first, so a call after this returns without asking.
void PortalResources::CloseLibraries() {
    // The libraries join their threads while they unload; whatever they post meanwhile
    // still finds this object.
    darovi_ = {};
    kvxres_ = {};
    darovi_library_.Close();
    kvxres_library_.Close();
}

// Frees the pictures the panels borrow, so none may still use one. A face message still queued
// afterwards finds no token and stores nothing.
void PortalResources::ClearFaces() {
    faces_.clear();
    std::lock_guard<std::mutex> lock(pending_mutex_);
    pending_faces_.clear();
}

void PortalResources::ClearAvatarLists() {
    // Only once no library can write into an entry any more.
    if (darovi_library_.IsOpen()) return;
    // Only DarOvi is given pointers into these entries, so KvxRes need not be closed for this.
    avatar_lists_.clear();
}

void PortalResources::DropAvatarList(int kvxnum) {
    auto it = avatar_lists_.find(kvxnum);
    if (it != avatar_lists_.end() && it->second->answered) avatar_lists_.erase(it);
}

// A candidate counts only when it both opens and binds, so a file lacking an export in the first
// folder doesn't hide a good one in the second. `path` changes only on success, and `failure` gets
// the reason of the last candidate tried.
bool PortalResources::Load(const char* name, platform::SharedLibrary& library, std::string& path,
                           const std::function<bool(platform::SharedLibrary&)>& bind,
                           std::string* failure) {
    if (library.IsOpen()) return true;
    std::string last = std::string(name) + " was not found";
    for (const std::string& candidate : ResourceLibraryCandidates(folder_, name)) {
        if (!library.Open(candidate)) {
            last = library.Error();
            continue;
        }
        if (bind(library)) {
            path = candidate;
            return true;
        }
        last = candidate + " lacks an export the client calls";
        // Leaves the object closed, so that the next candidate can be opened in it and IsOpen
        // stays false if none fits.
        library.Close();
    }
    if (failure) *failure = last;
    return false;
}

bool PortalResources::LoadKvxRes(std::string* failure) {
    return Load(
        kKvxResName, kvxres_library_, kvxres_path_,
        [this](platform::SharedLibrary& l) {
            // Binding goes into a local table that is copied only when complete; otherwise
            // `kvxres_` would keep pointers into a library that Load closes again.
            KvxResExports e{};
            const bool ok = l.Bind("resLoadCharBmp", e.resLoadCharBmp) &&
                            l.Bind("resGetMedalName", e.resGetMedalName) &&
                            l.Bind("resGetMedalDesc", e.resGetMedalDesc) &&
                            l.Bind("resGetMedalBmp", e.resGetMedalBmp) &&
                            l.Bind("resGetBigGuildBmp", e.resGetBigGuildBmp) &&
                            l.Bind("resGetGuildName", e.resGetGuildName) &&
                            l.Bind("resGetCurHead", e.resGetCurHead);
            if (ok) kvxres_ = e;
            return ok;
        },
        failure);
}

bool PortalResources::LoadDarOvi(std::string* failure) {
    return Load(
        kDarOviName, darovi_library_, darovi_path_,
        [this](platform::SharedLibrary& l) {
            DarOviExports e{};
            const bool ok = l.Bind("GetAvatarListPost", e.GetAvatarListPost) &&
                            l.Bind("GetAvatarOrigBmp", e.GetAvatarOrigBmp) &&
                            l.Bind("GetAvatarOrigBmpSet", e.GetAvatarOrigBmpSet) &&
                            l.Bind("GetAvatarScript", e.GetAvatarScript);
            if (ok) darovi_ = e;
            return ok;
        },
        failure);
}

// Runs on the libraries' threads. For a face, lparam arrives as an owned bitmap pointer and leaves
// as a token; other messages pass through unchanged.
void PortalResources::PostFromLibrary(void* context, std::uint32_t message, std::uintptr_t wparam,
                                      std::intptr_t lparam) {
    auto* self = static_cast<PortalResources*>(context);
    if (message == UM_LOADUSERFACE) {
        // The bitmap stays here until the frame takes it, so it is freed on every path.
        platform::BitmapPtr bitmap(reinterpret_cast<platform::Bitmap*>(lparam));
        // Tokens start at 1, so 0 matches no pending face: a null bitmap is still posted, and the
        // frame stores nothing for it.
        std::intptr_t token = 0;
        if (bitmap) {
            // The lock ends with this block, before the poster runs, so a poster that leads to
            // TakePostedFace cannot deadlock.
            std::lock_guard<std::mutex> lock(self->pending_mutex_);
            token = self->next_token_++;
            self->pending_faces_[token] = std::move(bitmap);
        }
        if (self->poster_) self->poster_(message, wparam, token);
        return;
    }
    if (self->poster_) self->poster_(message, wparam, lparam);
}

// Hands the bitmap's ownership to the caller and forgets the token, so taking the same token twice
// gives null the second time.
platform::BitmapPtr PortalResources::TakePostedFace(std::intptr_t token) {
    std::lock_guard<std::mutex> lock(pending_mutex_);
    auto it = pending_faces_.find(token);
    if (it == pending_faces_.end()) return nullptr;
    platform::BitmapPtr bitmap = std::move(it->second);
    pending_faces_.erase(it);
    return bitmap;
}

std::size_t PortalResources::PendingFaces() const {
    std::lock_guard<std::mutex> lock(pending_mutex_);
    return pending_faces_.size();
}

MyPic* PortalResources::StoreFace(int kvxnum, platform::BitmapPtr bitmap, const FaceSink& sink) {
    if (!bitmap) return nullptr;
    auto pic = std::make_unique<MyPic>();
    // The map is touched only after this succeeds, so a bad bitmap leaves the player's earlier
    // face in place.
    if (!pic->CreateFromBitmapKey(std::move(bitmap), GfxColorToRGB555(kFaceKey))) return nullptr;
    std::unique_ptr<MyPic>& slot = faces_[kvxnum];
    // `old` lives until the function returns, which is after the sink has run; it is null for a
    // first face. The sink must not erase this number's face, because `slot` is read again after
    // it.
    std::unique_ptr<MyPic> old = std::move(slot);
    slot = std::move(pic);
    // The panels borrowing the old face take the new one before the old one goes.
    if (sink) sink(kvxnum, slot.get());
    return slot.get();
}

MyPic* PortalResources::FindUserFace(int kvxnum) const {
    auto it = faces_.find(kvxnum);
    return it == faces_.end() ? nullptr : it->second.get();
}

// A stored face is returned without calling `sink`. Requests are not remembered here, so each call
// made before the face arrives asks the library again.
MyPic* PortalResources::RequestUserFace(int kvxnum, const FaceSink& sink) {
    if (MyPic* known = FindUserFace(kvxnum)) return known;
    if (!kvxres_.resGetCurHead) return nullptr;
    int unused = 0;
    platform::BitmapPtr now(kvxres_.resGetCurHead(kvxnum, &unused, &target_, UM_LOADUSERFACE));
    return StoreFace(kvxnum, std::move(now), sink);
}

void PortalResources::OnLoadUserFace(std::uintptr_t wparam, std::intptr_t lparam,
                                     const FaceSink& sink) {
    platform::BitmapPtr bitmap = TakePostedFace(lparam);
    StoreFace(static_cast<int>(wparam), std::move(bitmap), sink);
}

// For the text "123 45 67" this returns "45 67". The pointer leads into the entry and dies with
// it, so callers must not keep it past DropAvatarList or ClearAvatarLists.
const char* PortalResources::FindAvatarList(int kvxnum) const {
    auto it = avatar_lists_.find(kvxnum);
    if (it == avatar_lists_.end() || !it->second->answered) return nullptr;
    const char* text = it->second->text.data();
    const char* blank = std::strchr(text, ' ');
    return blank ? blank + 1 : "";
}

void PortalResources::GetPosAvatarList(int flag, int kvxnum, const ListSink& sink) {
    if (flag == 0) return;
    auto it = avatar_lists_.find(kvxnum);
    if (it != avatar_lists_.end()) {
        if (it->second->answered && sink) sink(kvxnum, FindAvatarList(kvxnum));
        return;  // known, or asked and not yet answered
    }
    if (!darovi_.GetAvatarListPost) return;
    auto entry = std::make_unique<AvatarEntry>();
    AvatarEntry& e = *entry;
    // The entry must be in the map before the library is asked, as OnAvatarList looks it up there.
    // It sits on the heap, so the buffer keeps its address while other numbers are added.
    avatar_lists_[kvxnum] = std::move(entry);
    const std::string number = std::to_string(kvxnum);
    // A nonzero result means the text is already filled in; with zero the entry stays unanswered
    // until the message comes.
    if (darovi_.GetAvatarListPost(number.c_str(), e.text.data(), RES_AVATAR_LIST_SIZE, &target_,
                                  UM_GETPOSAVATARLIST, 0) != 0) {
        // Guarantees an end for the strchr in FindAvatarList, even if the library filled the whole
        // buffer.
        e.text.back() = '\0';
        e.answered = true;
        if (sink) sink(kvxnum, FindAvatarList(kvxnum));
    }
}

void PortalResources::OnAvatarList(std::uintptr_t wparam, std::intptr_t lparam,
                                   const ListSink& sink) {
    const int kvxnum = static_cast<int>(lparam);
    auto it = avatar_lists_.find(kvxnum);
    // A number no longer held, or one already answered at once, is ignored, so the sink doesn't
    // get the same answer twice.
    if (it == avatar_lists_.end() || it->second->answered) return;
    if (wparam == 0) {
        avatar_lists_.erase(it);
        return;
    }
    it->second->text.back() = '\0';
    it->second->answered = true;
    if (sink) sink(kvxnum, FindAvatarList(kvxnum));
}

}  // namespace shell
