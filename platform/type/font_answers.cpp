/*
 * Keeps answers obtained from fontconfig in a file between runs, trusted only while a stamp of the
 * environment and of the places fontconfig read still matches. One mutex-guarded Store loads the
 * file on the first answer(); it accepts the file's answers only when the environment and every
 * recorded path stamp equal what this run sees now. The first question not found is asked of
 * fontconfig, and only then is this run's stamp computed; if that stamp differs from the loaded
 * one, the loaded answers are dropped. saveNow writes the newest answers with this run's stamp,
 * either when save() is called or when the static Store is destroyed at exit.
 */
#include "platform/type/font_answers.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/system/atomic_file.h"
#include "platform/system/file_io.h"

namespace velund::font_answers {

namespace {

namespace fs = std::filesystem;

// A file that does not begin with this exact header is ignored, so a change to the layout needs a
// different header.
constexpr std::string_view kMagic = "velund-font-answers 1\n";
// Only the newest this-many answers are written, and load rejects a file that declares more.
constexpr std::size_t kMaxAnswers = 512;
// That is 4 MiB; readOwnFile refuses larger files.
constexpr std::uint64_t kMaxFileBytes = 4u << 20;

// Fields are written as "length:bytes", so any byte may appear in them.
void putField(std::string& out, std::string_view field) {
    // For example, "abc" becomes "3:abc" and an empty field becomes "0:".
    out += std::to_string(field.size());
    out += ':';
    out += field;
}

// Takes fields off the front of a view it does not own, so the viewed text must outlive the
// reader.
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : rest_(text) {}
    // The next field; none at the end or where the text is damaged.
    std::optional<std::string_view> next() {
        std::size_t length = 0, i = 0;
        // At most nine length digits are read, so the length cannot overflow; with a tenth digit
        // the character after the ninth is not ':' and the field fails.
        while (i < rest_.size() && rest_[i] >= '0' && rest_[i] <= '9' && i < 9)
            length = length * 10 + static_cast<std::size_t>(rest_[i++] - '0');
        // No digits, no ':', or a length longer than what remains (for example "5:ab") all fail,
        // and rest_ is then left untouched.
        if (i == 0 || i >= rest_.size() || rest_[i] != ':' || rest_.size() - i - 1 < length)
            return std::nullopt;
        const std::string_view field = rest_.substr(i + 1, length);
        rest_.remove_prefix(i + 1 + length);
        return field;
    }
    // A count is a field of one to six decimal digits, so it is at most 999999; anything else,
    // including an empty field, gives nullopt.
    std::optional<std::size_t> count() {
        const std::optional<std::string_view> f = next();
        if (!f || f->empty() || f->size() > 6) return std::nullopt;
        std::size_t n = 0;
        for (const char c : *f) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + static_cast<std::size_t>(c - '0');
        }
        return n;
    }
    bool atEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

// What fontconfig's answers depend on besides files: the variables it and its
// choice of language read, the locale and its version.
std::string environmentStamp() {
    std::string stamp;
    for (const char* name :
         {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG", "LANG", "LANGUAGE",
          "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
          "XDG_DATA_DIRS", "XDG_CACHE_HOME"}) {
        const char* value = std::getenv(name);
        // An unset variable is recorded as its bare name and a set one as name=value, so "unset"
        // and "set to empty" give different stamps.
        putField(stamp, value != nullptr ? std::string(name) + "=" + value : std::string(name));
    }
    // A null locale argument only queries LC_CTYPE; it does not change it.
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    putField(stamp, ctype != nullptr ? ctype : "");
    putField(stamp, std::to_string(FcGetVersion()));
    return stamp;
}

// A file or folder as it is now: modification time, size and inode, or "-"
// when it does not exist.
std::string pathStamp(const std::string& path) {
    struct stat st {};
    // Any stat failure, not only a missing path, is recorded as "-".
    if (::stat(path.c_str(), &st) != 0) return "-";
    return std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " " +
           std::to_string(st.st_size) + " " + std::to_string(st.st_ino);
}

// The places whose change can change fontconfig's answers, from the
// configuration it has loaded.
std::vector<std::string> watchedPaths() {
    std::set<std::string> paths;
    FcConfig* config = FcConfigGetCurrent();
    // addAll takes the list and frees it with FcStrListDone; withFolder also records each file's
    // parent folder, so a file added beside it changes that folder's stamp.
    const auto addAll = [&](FcStrList* list, bool withFolder) {
        if (list == nullptr) return;
        while (FcChar8* s = FcStrListNext(list)) {
            const std::string path(reinterpret_cast<const char*>(s));
            paths.insert(path);
            if (withFolder) paths.insert(fs::path(path).parent_path().string());
        }
        FcStrListDone(list);
    };
    if (config != nullptr) {
        addAll(FcConfigGetConfigFiles(config), true);
        addAll(FcConfigGetConfigDirs(config), false);
        addAll(FcConfigGetFontDirs(config), false);
        addAll(FcConfigGetCacheDirs(config), false);
    }
    // A user's own configuration, which may appear later.
    const char* home = std::getenv("HOME");
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME when set and non-empty, else $HOME/.config, else nothing.
    const std::string configHome = xdg != nullptr && *xdg != '\0' ? xdg
                                   : home != nullptr              ? std::string(home) + "/.config"
                                                                  : "";
    if (!configHome.empty()) {
        paths.insert(configHome + "/fontconfig");
        paths.insert(configHome + "/fontconfig/fonts.conf");
        paths.insert(configHome + "/fontconfig/conf.d");
    }
    if (home != nullptr && *home != '\0') {
        paths.insert(std::string(home) + "/.fonts.conf");
        paths.insert(std::string(home) + "/.fonts.conf.d");
    }
    // The parent of a bare file name is "", which would otherwise be stamped as a path.
    paths.erase("");
    // The set gives a sorted list without duplicates, so an unchanged configuration yields an
    // identical stamp.
    return {paths.begin(), paths.end()};
}

fs::path defaultFile() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Only absolute directories are used; an empty result means nothing is read or written.
    if (cache != nullptr && *cache == '/') return fs::path(cache) / "velund" / "font-answers";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/')
        return fs::path(home) / ".cache" / "velund" / "font-answers";
    return {};
}

// The file's text when it is the user's own regular file of a sane size.
std::optional<std::string> readOwnFile(const fs::path& file) {
    // O_NOFOLLOW refuses a symlink as the last component, and O_NONBLOCK keeps the open from
    // waiting on a FIFO, which the S_ISREG check below then rejects.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    FileHandle handle(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    // One byte more than the file, so that the read finding its end needs no
    // further room.
    bytes.reserve(static_cast<std::size_t>(st.st_size) + 1);
    try {
        readUpTo(fd, bytes, kMaxFileBytes, file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return std::string(bytes.begin(), bytes.end());
}

class Store {
  public:
    // Runs when the function-local static in store() is destroyed at exit, writing any answers
    // still pending.
    ~Store() { saveNow(); }

    std::string answer(const std::string& question, const std::function<std::string()>& ask) {
        const std::lock_guard lock(mutex_);
        load();
        if (const auto it = answers_.find(question); it != answers_.end()) return it->second;
        // ask runs while the mutex is held, so calling answer, useFile or save from inside it
        // would deadlock.
        std::string fresh = ask();
        // The stamp is built once per run, after the first ask, because the configuration files
        // and folders come from the configuration fontconfig has loaded.
        if (!stamped_) {
            // Fontconfig has read its configuration by now: what it read is
            // stamped as it is.
            stamped_ = true;
            std::string stamp;
            putField(stamp, environmentStamp());
            const std::vector<std::string> paths = watchedPaths();
            // The path count comes before the pairs so that load knows how many pairs to read.
            putField(stamp, std::to_string(paths.size()));
            for (const std::string& path : paths) {
                putField(stamp, path);
                putField(stamp, pathStamp(path));
            }
            // Answers read from a file stamped otherwise may be out of date.
            if (stamp != loadedStamp_) {
                answers_.clear();
                order_.clear();
            }
            stamp_ = std::move(stamp);
        }
        answers_.emplace(question, fresh);
        order_.push_back(question);
        dirty_ = true;
        return fresh;
    }

    // Resets all state so the next answer() loads from the new file; unsaved answers are
    // discarded, not written, and an empty path disables both reading and writing.
    void useFile(const fs::path& file) {
        const std::lock_guard lock(mutex_);
        file_ = file;
        fileChosen_ = true;
        loaded_ = false;
        stamped_ = false;
        dirty_ = false;
        answers_.clear();
        order_.clear();
        loadedStamp_.clear();
        stamp_.clear();
    }

    void saveNow() {
        const std::lock_guard lock(mutex_);
        // dirty_ is cleared before writing, so a failed write is not retried by a later call or at
        // exit.
        if (!dirty_ || file_.empty()) return;
        dirty_ = false;
        std::string text(kMagic);
        // dirty_ is set only after stamping, so stamp_ is always filled here.
        text += stamp_;
        // Keeps the newest answers: with 600 in order_, first is 88 and 512 are written.
        const std::size_t first = order_.size() > kMaxAnswers ? order_.size() - kMaxAnswers : 0;
        putField(text, std::to_string(order_.size() - first));
        for (std::size_t i = first; i < order_.size(); ++i) {
            putField(text, order_[i]);
            putField(text, answers_.at(order_[i]));
        }
        try {
            std::error_code ignored;
            // Errors creating the folders are ignored; the write then throws and is caught below.
            fs::create_directories(file_.parent_path(), ignored);
            writeFileAtomically(file_,
                                {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                Durability::Unflushed);
        } catch (const std::exception&) {
            // Only an aid: the next run asks fontconfig again.
        }
    }

  private:
    // Runs once per chosen file; each early return leaves answers_ empty, so a stale or damaged
    // file only costs asking fontconfig again.
    void load() {
        if (loaded_) return;
        loaded_ = true;
        if (!fileChosen_) file_ = defaultFile();
        if (file_.empty()) return;
        const std::optional<std::string> text = readOwnFile(file_);
        if (!text || !text->starts_with(kMagic)) return;
        FieldReader in(std::string_view(*text).substr(kMagic.size()));
        // The stamp: the environment and every watched place must be as
        // they were.
        const std::optional<std::string_view> environment = in.next();
        // The environment is compared with a fresh stamp taken in this run.
        if (!environment || *environment != environmentStamp()) return;
        std::string stamp;
        // The stamp is rebuilt in the same layout that answer() builds, so an unchanged
        // environment and unchanged paths compare equal there.
        putField(stamp, *environment);
        const std::optional<std::size_t> paths = in.count();
        if (!paths) return;
        putField(stamp, std::to_string(*paths));
        for (std::size_t i = 0; i < *paths; ++i) {
            const std::optional<std::string_view> path = in.next();
            const std::optional<std::string_view> was = in.next();
            if (!path || !was || pathStamp(std::string(*path)) != *was) return;
            putField(stamp, *path);
            putField(stamp, *was);
        }
        const std::optional<std::size_t> count = in.count();
        if (!count || *count > kMaxAnswers) return;
        std::unordered_map<std::string, std::string> answers;
        std::vector<std::string> order;
        for (std::size_t i = 0; i < *count; ++i) {
            const std::optional<std::string_view> question = in.next();
            const std::optional<std::string_view> answer = in.next();
            if (!question || !answer) return;
            // For a repeated question the first answer is kept and order_ lists the question once.
            if (answers.emplace(*question, *answer).second) order.emplace_back(*question);
        }
        // Trailing bytes count as damage, and the whole file is rejected.
        if (!in.atEnd()) return;
        answers_ = std::move(answers);
        order_ = std::move(order);
        loadedStamp_ = std::move(stamp);
    }

    std::mutex mutex_;
    fs::path file_;
    bool fileChosen_ = false;
    bool loaded_ = false;
    // Whether this run's stamp has been built since the file was chosen.
    bool stamped_ = false;
    // Whether answers exist that the file does not yet hold.
    bool dirty_ = false;
    std::unordered_map<std::string, std::string> answers_;
    std::vector<std::string> order_;  // oldest first
    std::string loadedStamp_;         // the stamp of the file read, when it held
    std::string stamp_;               // this run's, once fontconfig was asked
};

Store& store() {
    // Created on first use and destroyed at exit, and that destruction runs the final save.
    static Store instance;
    return instance;
}

}  // namespace

std::string joinFields(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields)
        putField(text, field);
    return text;
}

// Stops at the first damaged field, returning the whole fields read before it.
std::vector<std::string> splitFields(std::string_view text) {
    std::vector<std::string> fields;
    FieldReader in(text);
    while (const std::optional<std::string_view> field = in.next())
        fields.emplace_back(*field);
    return fields;
}

std::string answer(const std::string& question, const std::function<std::string()>& ask) {
    return store().answer(question, ask);
}

void useFile(const fs::path& file) {
    store().useFile(file);
}

void save() {
    store().saveNow();
}

}  // namespace velund::font_answers
