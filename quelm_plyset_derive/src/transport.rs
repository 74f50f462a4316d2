//! Carries the compiler's tokens to C++ and back.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

use crate::boundary::{Expansion, InputToken, Kind, OutputToken};

/// The item as plain data, with the compiler's own values that the data refers to by index.
pub struct Input {
    pub tokens: Vec<InputToken<String>>,
    spans: Vec<Span>,
    originals: Vec<TokenTree>,
}

impl Input {
    pub fn flatten(item: TokenStream) -> Self {
        let mut input = Self { tokens: vec![], spans: vec![Span::call_site()], originals: vec![] };
        // A stack in place of recursion, since the user decides how deep the item goes.
        let mut open_groups = vec![];
        let mut trees = item.into_iter();
        loop {
            if let Some(tree) = trees.next() {
                if let TokenTree::Group(group) = &tree {
                    let outer = std::mem::replace(&mut trees, group.stream().into_iter());
                    open_groups.push((outer, group.span_close()));
                }
                input.add_tree(tree);
            } else if let Some((outer, span_close)) = open_groups.pop() {
                trees = outer;
                input.add_close(span_close);
            } else {
                return input;
            }
        }
    }

    fn add_tree(&mut self, tree: TokenTree) {
        let mut open_span = 0;
        let (kind, text) = match &tree {
            TokenTree::Ident(ident) => (Kind::Ident, ident.to_string()),
            TokenTree::Literal(literal) => (Kind::Literal, literal.to_string()),
            TokenTree::Punct(punct) => match punct.spacing() {
                Spacing::Alone => (Kind::Punct, punct.to_string()),
                Spacing::Joint => (Kind::JointPunct, punct.to_string()),
            },
            TokenTree::Group(group) => {
                open_span = self.add_span(group.span_open());
                let kind = match group.delimiter() {
                    Delimiter::Parenthesis => Kind::Parenthesis,
                    Delimiter::Brace => Kind::Brace,
                    Delimiter::Bracket => Kind::Bracket,
                    Delimiter::None => Kind::Invisible,
                };
                (kind, String::new())
            }
        };
        let span = self.add_span(tree.span());
        self.originals.push(tree);
        let origin = self.originals.len() as u32;
        self.tokens.push(InputToken { kind, span, open_span, origin, text });
    }

    fn add_close(&mut self, span: Span) {
        let span = self.add_span(span);
        let text = String::new();
        self.tokens.push(InputToken { kind: Kind::Close, span, open_span: 0, origin: 0, text });
    }

    fn add_span(&mut self, span: Span) -> u32 {
        self.spans.push(span);
        self.spans.len() as u32 - 1
    }

    pub fn build_output(&self, expansion: &Expansion) -> TokenStream {
        let mut output = Output {
            steps: expansion.tokens(),
            next: 0,
            texts: &expansion.texts(),
            spans: &self.spans,
            originals: &self.originals,
        };
        output.by_ref().collect()
    }
}

/// Yields the output's trees up to the end of the current group. It recurses only as deep as the
/// templates go, because the user's groups come back whole.
struct Output<'a> {
    steps: &'a [OutputToken],
    next: usize,
    texts: &'a [&'a str],
    spans: &'a [Span],
    originals: &'a [TokenTree],
}

impl Output<'_> {
    fn group(&mut self, delimiter: Delimiter) -> TokenTree {
        TokenTree::Group(Group::new(delimiter, self.collect()))
    }
}

impl Iterator for Output<'_> {
    type Item = TokenTree;

    fn next(&mut self) -> Option<TokenTree> {
        if self.next == self.steps.len() {
            return None;
        }
        let OutputToken { kind, span, value } = self.steps[self.next];
        self.next += 1;
        let (span, index) = (self.spans[span as usize], value as usize);
        let mut tree = match kind {
            Kind::Close => return None,
            Kind::Original => return Some(self.originals[index - 1].clone()),
            Kind::Ident => return Some(TokenTree::Ident(Ident::new(self.texts[index], span))),
            Kind::Punct => TokenTree::Punct(Punct::new(value as u8 as char, Spacing::Alone)),
            Kind::JointPunct => TokenTree::Punct(Punct::new(value as u8 as char, Spacing::Joint)),
            Kind::Literal => TokenTree::Literal(self.texts[index].parse().expect("a literal")),
            Kind::Integer => TokenTree::Literal(Literal::u32_unsuffixed(value)),
            Kind::Usize => TokenTree::Literal(Literal::usize_suffixed(index)),
            Kind::U64 => TokenTree::Literal(Literal::u64_suffixed(value.into())),
            Kind::String => TokenTree::Literal(Literal::string(self.texts[index])),
            Kind::Parenthesis => self.group(Delimiter::Parenthesis),
            Kind::Brace => self.group(Delimiter::Brace),
            Kind::Bracket => self.group(Delimiter::Bracket),
            Kind::Invisible => self.group(Delimiter::None),
        };
        tree.set_span(span);
        Some(tree)
    }
}
