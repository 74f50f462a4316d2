//! Each file in ../diagnostics holds some code and, under the lines concerned, comments that
//! underline each error and give its message, or a part of it. `BLESS=1` rewrites those comments.

use std::path::Path;
use std::{env, fs};

use compiler_tests::{diagnostics, rustc, Diagnostic};

/// A file that starts so need not list the errors that differ from one compiler to the next.
const PARTIAL: &str = "// More errors follow from these.";

fn expected_message(line: &str) -> Option<&str> {
    let marks = line.strip_prefix("//")?.trim_start().strip_prefix('^')?;
    Some(marks.trim_start_matches('^').trim_start())
}

/// `source` with its expectations replaced by what the compiler found.
fn annotated(source: &str, found: &[Diagnostic]) -> String {
    let lines: Vec<&str> = source.lines().collect();
    let mut text = String::new();
    for (index, line) in lines.iter().enumerate().filter(|(_, l)| expected_message(l).is_none()) {
        let expected: Vec<_> =
            lines[index + 1..].iter().map_while(|l| expected_message(l)).collect();
        text += &format!("{line}\n");
        for Diagnostic { columns, messages, .. } in found.iter().filter(|d| d.line == index + 1) {
            let message = expected.iter().find(|part| messages[0].contains(**part));
            let (indent, marks) = (" ".repeat(columns.start - 2), "^".repeat(columns.len()));
            let comment = format!("//{indent}{marks} {}\n", message.unwrap_or(&&*messages[0]));
            let listed = source.contains(&comment) && !text.ends_with(&comment);
            if listed || !source.starts_with(PARTIAL) {
                text += &comment;
            }
        }
    }
    text
}

#[test]
fn each_error_has_its_text_and_place() {
    let mut stale = vec![];
    for entry in fs::read_dir("diagnostics").unwrap() {
        let file = entry.unwrap().path();
        let source = fs::read_to_string(&file).unwrap();
        let found = diagnostics(&mut rustc(&file, Path::new(env!("CARGO_TARGET_TMPDIR"))));
        assert!(!found.is_empty(), "{} compiled", file.display());

        let actual = annotated(&source, &found);
        if env::var_os("BLESS").is_some() {
            fs::write(&file, actual).unwrap();
        } else if actual != source {
            println!("{} gave:\n{actual}", file.display());
            stale.push(file);
        }
    }
    assert!(stale.is_empty(), "other errors than expected in {stale:?}");
}
