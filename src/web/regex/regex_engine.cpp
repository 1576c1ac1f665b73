#include "web/regex/regex_engine.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "web/regex/regex_dialect.h"

namespace {

// Bounds on one execution, over all its match attempts together, so that a
// runaway pattern fails (and the execution with it) instead of taking the
// machine: the engine's own step and heap limits for each attempt, a budget of
// CPU time checked from a callout before every pattern item and as each match
// is kept, and a cap on the bytes the kept matches take.
constexpr std::uint32_t match_step_limit = 10'000'000;
constexpr std::uint32_t match_heap_limit_kib = 64 * 1024;
constexpr std::size_t kept_offsets_limit = (256u << 20) / sizeof(std::size_t);

PCRE2_SPTR units(const std::u16string& text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using CompileContext =
    std::unique_ptr<pcre2_compile_context, Freer<pcre2_compile_context, pcre2_compile_context_free>>;
using MatchContext =
    std::unique_ptr<pcre2_match_context, Freer<pcre2_match_context, pcre2_match_context_free>>;
using MatchData = std::unique_ptr<pcre2_match_data, Freer<pcre2_match_data, pcre2_match_data_free>>;

// Whether the repetition group that a callout (?C'n') names matched the empty
// text in the iteration that has just ended.
bool empty_iteration(const pcre2_callout_block_16& block) {
  std::size_t group = 0;
  for (std::size_t i = 0; i < block.callout_string_length; ++i)
    group = group * 10 + (block.callout_string[i] - u'0');
  return group < block.capture_top && block.offset_vector[2 * group] == block.offset_vector[2 * group + 1];
}

// A positive result fails the current path of the match attempt, which then
// backtracks; an error ends the attempt, and the execution with it.
int on_callout(pcre2_callout_block_16* block, void* budget) {
  if (block->callout_string_length > 0) return empty_iteration(*block) ? 1 : 0;
  return static_cast<ExecutionBudget*>(budget)->exhausted() ? PCRE2_ERROR_CALLOUT : 0;
}

// The dialect's meanings are all spelled out by the translation; what is left
// is case, back references to a group that took no part (they match the empty
// text), the callouts of repetitions, and a callout before every item for the
// time budget.
std::uint32_t compile_options(const RegexSettings& settings) {
  std::uint32_t options =
      PCRE2_UTF | PCRE2_MATCH_UNSET_BACKREF | PCRE2_NEVER_BACKSLASH_C | PCRE2_NEVER_UCP | PCRE2_AUTO_CALLOUT;
  if (settings.ignore_case) options |= PCRE2_CASELESS;
  return options;
}

// After an empty match the search goes on one character later, a surrogate pair
// counting as one character (the engine cannot start between its halves).
std::size_t next_character(const std::u16string& text, std::size_t at) {
  bool pair = at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF && text[at + 1] >= 0xDC00 &&
              text[at + 1] <= 0xDFFF;
  return at + (pair ? 2 : 1);
}

}  // namespace

struct CompiledRegex::Code {
  std::unique_ptr<pcre2_code, Freer<pcre2_code, pcre2_code_free>> pattern;
};

CompiledRegex::CompiledRegex(std::u16string pattern, RegexSettings settings, Compilation compilation)
    : pattern_(std::move(pattern)), settings_(settings) {
  std::optional<EnginePattern> engine_pattern = dialect_to_engine_pattern(pattern_, settings_.multiline);
  if (!engine_pattern) return;
  int error = 0;
  PCRE2_SIZE error_offset = 0;
  pcre2_code* code = pcre2_compile(units(engine_pattern->pattern), engine_pattern->pattern.size(),
                                   compile_options(settings_), &error, &error_offset, nullptr);
  if (code == nullptr) return;
  code_ = std::make_unique<Code>();
  code_->pattern.reset(code);
  // Without machine code the interpreter serves.
  if (compilation == Compilation::jit) pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
  std::uint32_t engine_groups = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &engine_groups);
  group_count_ = engine_pattern->groups.size();
  if (engine_groups != group_count_) engine_groups_ = std::move(engine_pattern->groups);
}

CompiledRegex::~CompiledRegex() = default;

std::optional<MatchList> MatchList::find(const CompiledRegex& regex,
                                         std::shared_ptr<const std::u16string> subject,
                                         ExecutionBudget budget) {
  if (!regex.valid() || !subject) return std::nullopt;
  pcre2_code* code = regex.code_->pattern.get();
  MatchData data(pcre2_match_data_create_from_pattern(code, nullptr));
  MatchContext context(pcre2_match_context_create(nullptr));
  if (!data || !context) return std::nullopt;
  pcre2_set_match_limit(context.get(), match_step_limit);
  pcre2_set_heap_limit(context.get(), match_heap_limit_kib);
  pcre2_set_callout(context.get(), on_callout, &budget);

  MatchList list(std::move(subject), regex.group_count());
  const std::u16string& text = *list.subject_;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
  std::uint32_t options = 0;  // the first call checks the subject's UTF-16, later ones need not
  std::size_t offset = 0;
  while (offset <= text.size()) {
    int rc = pcre2_match(code, units(text), text.size(), offset, options, data.get(), context.get());
    if (rc == PCRE2_ERROR_JIT_STACKLIMIT) {
      rc = pcre2_match(code, units(text), text.size(), offset, options | PCRE2_NO_JIT, data.get(),
                       context.get());
    }
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0 || list.offsets_.size() + list.stride() > kept_offsets_limit || budget.exhausted()) {
      return std::nullopt;
    }
    list.keep(ovector, regex.engine_groups_);
    if (!regex.settings().global) break;
    std::size_t next = ovector[1] > ovector[0] ? ovector[1] : next_character(text, ovector[1]);
    offset = next > offset ? next : next_character(text, offset);
    options = PCRE2_NO_UTF_CHECK;
  }
  return list;
}

void MatchList::keep(const std::size_t* ovector, const std::vector<std::uint32_t>& engine_groups) {
  offsets_.push_back(ovector[0]);
  offsets_.push_back(ovector[1]);
  for (std::size_t g = 1; g <= group_count_; ++g) {
    const std::size_t engine_group = engine_groups.empty() ? g : engine_groups[g - 1];
    offsets_.push_back(ovector[2 * engine_group]);
    offsets_.push_back(ovector[2 * engine_group + 1]);
  }
  ++count_;
}

std::optional<std::u16string_view> MatchList::group(std::size_t match, std::size_t g) const {
  std::size_t start = offsets_[match * stride() + g * 2];
  std::size_t end = offsets_[match * stride() + g * 2 + 1];
  if (start == PCRE2_UNSET || end < start) return std::nullopt;
  return std::u16string_view(*subject_).substr(start, end - start);
}
