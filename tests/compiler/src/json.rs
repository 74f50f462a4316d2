//! Enough of JSON to read what rustc and cargo print: valid, and without spaces between tokens.

use std::iter::{from_fn, Peekable};
use std::str::Chars;

pub enum Json {
    /// The content of a string, or the text of a number, boolean or null.
    Scalar(String),
    Array(Vec<Json>),
    Object(Vec<(String, Json)>),
}

impl Json {
    pub fn parse(text: &str) -> Json {
        value(&mut text.chars().peekable())
    }

    pub fn text(&self) -> &str {
        let Json::Scalar(text) = self else { panic!("not a scalar") };
        text
    }

    pub fn items(&self) -> &[Json] {
        let Json::Array(items) = self else { panic!("not an array") };
        items
    }
}

impl std::ops::Index<&str> for Json {
    type Output = Json;

    fn index(&self, key: &str) -> &Json {
        let Json::Object(members) = self else { panic!("not an object") };
        &members.iter().find(|(name, _)| name == key).expect("the member exists").1
    }
}

type Input<'a> = Peekable<Chars<'a>>;

fn value(input: &mut Input) -> Json {
    match input.peek() {
        Some('[') => Json::Array(list(input, ']', value)),
        Some('{') => Json::Object(list(input, '}', member)),
        Some('"') => Json::Scalar(string(input)),
        _ => Json::Scalar(from_fn(|| input.next_if(|c| !",]}".contains(*c))).collect()),
    }
}

fn list<T>(input: &mut Input, closer: char, item: fn(&mut Input) -> T) -> Vec<T> {
    let mut items = vec![];
    // Each turn first consumes the opener, a comma or the closer.
    while input.next().expect("the list ends") != closer {
        if input.peek() != Some(&closer) {
            items.push(item(input));
        }
    }
    items
}

fn member(input: &mut Input) -> (String, Json) {
    let name = string(input);
    assert_eq!(input.next(), Some(':'));
    (name, value(input))
}

/// Of the escapes it decodes only `\n` and those that stand for their second character.
fn string(input: &mut Input) -> String {
    input.next();
    from_fn(|| match input.next()? {
        '"' => None,
        '\\' => input.next().map(|escaped| if escaped == 'n' { '\n' } else { escaped }),
        plain => Some(plain),
    })
    .collect()
}
