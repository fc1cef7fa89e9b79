# The output of ctest for a terminal of `width` columns (default 80), as
# `make test` shows it: one line per finished test, " 12/479 Passed   0.05 s
# Name", a long name shortened in its middle so that its start and end stay
# (the full name stands in ctest's log and in the output of a failed test);
# the start lines left out; the pass summary ("100% tests passed, ...") moved
# to the very end. Every other line, the output of failed tests included,
# passes unchanged, with runs of blank lines made one.
BEGIN {
  if (width == "") width = 80
  summary = ""
  blank = 0
}

function fit(text, room,    keep) {
  if (length(text) <= room) return text
  keep = room - 3
  return substr(text, 1, int(keep / 2)) "..." substr(text, length(text) - (keep - int(keep / 2)) + 1)
}

function emit(line) {
  if (line == "" && blank) return
  blank = line == ""
  print line
  fflush()  # each line as the test ends, not at the end of the run
}

# "  3/479 Test  #62: Name .....***Skipped   0.02 sec"
function resultLine(line,    counter, rest, name, status, seconds, head) {
  counter = line
  sub(/ Test +#.*$/, "", counter)
  gsub(/ /, "", counter)
  rest = line
  sub(/^[^:]*: /, "", rest)
  seconds = rest
  sub(/^.* /, "", seconds)      # "sec"
  rest = substr(rest, 1, length(rest) - length(seconds) - 1)
  sub(/ +$/, "", rest)
  seconds = rest
  sub(/^.* /, "", seconds)
  rest = substr(rest, 1, length(rest) - length(seconds))
  sub(/ +$/, "", rest)
  # Test names hold no blanks: the name ends at the first one.
  name = rest
  sub(/ .*$/, "", name)
  status = substr(rest, length(name) + 2)
  sub(/^\.+/, "", status)       # the dots: "Passed", "***Failed", "Subprocess aborted***Exception:"
  if (status ~ /aborted/) status = "Aborted"
  gsub(/[*:]/, "", status)
  sub(/^ +/, "", status)
  head = sprintf("%7s %-7s %5.2f s  ", counter, status, seconds)
  return head fit(name, width - length(head))
}

/^ +Start +[0-9]+: / { next }
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { emit(resultLine($0)); next }
/^[0-9]+% tests passed, / { summary = $0; next }
/^\t/ { emit(fit($0, width - 8)); next }
{ emit($0) }

END {
  if (summary == "") exit
  emit("")
  print summary
}
