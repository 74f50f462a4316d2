//! Carries the compiler's tokens to C++ and back.

use std::fmt::{Display, Write};

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

use crate::boundary::{self, Expansion, Token, TokenKind};

/// The item as plain data, with the compiler's own values that the data refers to by index.
#[derive(Default)]
pub struct Input {
    tokens: Vec<Token>,
    text: String,
    /// The first is the call site.
    spans: Vec<Span>,
    /// Counted from 1: origin 0 is a generated token.
    originals: Vec<TokenTree>,
}

impl Input {
    pub fn flatten(item: TokenStream) -> Self {
        let mut input = Self { spans: vec![Span::call_site()], ..Self::default() };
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
                let span = input.add_span(span_close);
                input.tokens.push(Token { kind: TokenKind::Close, span, ..Token::default() });
            } else {
                return input;
            }
        }
    }

    pub fn expand(&self) -> Expansion {
        // SAFETY: only `leaf` gives a token a text, which is the range that it added to `self.text`.
        unsafe { boundary::expand(&self.tokens, &self.text) }
    }

    /// The compiler's stream for an output of `expand`.
    pub fn rebuild(&self, tokens: &[Token], text: &str) -> TokenStream {
        let (spans, originals) = (&self.spans, &self.originals);
        Output { tokens, text, spans, originals, next: 0 }.by_ref().collect()
    }

    fn add_tree(&mut self, tree: TokenTree) {
        let token = match &tree {
            TokenTree::Ident(ident) => self.leaf(TokenKind::Ident, ident),
            TokenTree::Literal(literal) => self.leaf(TokenKind::Literal, literal),
            TokenTree::Punct(punct) => Token {
                spacing: match punct.spacing() {
                    Spacing::Alone => boundary::Spacing::Alone,
                    Spacing::Joint => boundary::Spacing::Joint,
                },
                ..self.leaf(TokenKind::Punct, punct)
            },
            TokenTree::Group(group) => Token {
                kind: TokenKind::Open,
                delimiter: match group.delimiter() {
                    Delimiter::Parenthesis => boundary::Delimiter::Parenthesis,
                    Delimiter::Brace => boundary::Delimiter::Brace,
                    Delimiter::Bracket => boundary::Delimiter::Bracket,
                    Delimiter::None => boundary::Delimiter::Invisible,
                },
                open_span: self.add_span(group.span_open()),
                ..Token::default()
            },
        };
        let span = self.add_span(tree.span());
        self.originals.push(tree);
        self.tokens.push(Token { span, origin: self.originals.len() as u32, ..token });
    }

    fn leaf(&mut self, kind: TokenKind, text: &dyn Display) -> Token {
        let text_start = self.text.len() as u32;
        write!(self.text, "{text}").expect("a string takes any text");
        let text_end = u32::try_from(self.text.len()).expect("an item is shorter than 4 GiB");
        Token { kind, text_start, length: text_end - text_start, ..Token::default() }
    }

    fn add_span(&mut self, span: Span) -> u32 {
        self.spans.push(span);
        self.spans.len() as u32 - 1
    }
}

/// Yields the output's trees up to the end of the current group. It recurses only as deep as the
/// templates go, because the user's groups come back whole.
struct Output<'a> {
    tokens: &'a [Token],
    text: &'a str,
    spans: &'a [Span],
    originals: &'a [TokenTree],
    next: usize,
}

impl Iterator for Output<'_> {
    type Item = TokenTree;

    fn next(&mut self) -> Option<TokenTree> {
        if self.next == self.tokens.len() {
            return None;
        }
        let token = &self.tokens[self.next];
        self.next += 1;
        let (start, length) = (token.text_start as usize, token.length as usize);
        if token.origin != 0 {
            if let TokenKind::Open = token.kind {
                self.next += length;
            }
            return Some(self.originals[token.origin as usize - 1].clone());
        }

        let span = self.spans[token.span as usize];
        let mut tree = match token.kind {
            TokenKind::Ident => TokenTree::Ident(Ident::new(&self.text[start..start + length], span)),
            TokenKind::Literal => TokenTree::Literal(literal(&self.text[start..start + length])),
            TokenKind::Punct => {
                let spacing = match token.spacing {
                    boundary::Spacing::Alone => Spacing::Alone,
                    boundary::Spacing::Joint => Spacing::Joint,
                };
                TokenTree::Punct(Punct::new(self.text.as_bytes()[start] as char, spacing))
            }
            TokenKind::Open => {
                let delimiter = match token.delimiter {
                    boundary::Delimiter::Parenthesis => Delimiter::Parenthesis,
                    boundary::Delimiter::Brace => Delimiter::Brace,
                    boundary::Delimiter::Bracket => Delimiter::Bracket,
                    boundary::Delimiter::Invisible => Delimiter::None,
                };
                TokenTree::Group(Group::new(delimiter, self.collect()))
            }
            TokenKind::Close => return None,
        };
        tree.set_span(span);
        Some(tree)
    }
}

/// Parsing a literal is a round trip to the compiler, so the usual kinds are made from their values.
fn literal(text: &str) -> Literal {
    let by_value = if text.starts_with('"') {
        (!text.contains('\\')).then(|| Literal::string(&text[1..text.len() - 1]))
    } else if let Some(digits) = text.strip_suffix("usize") {
        digits.parse().ok().map(Literal::usize_suffixed)
    } else if let Some(digits) = text.strip_suffix("u64") {
        digits.parse().ok().map(Literal::u64_suffixed)
    } else {
        text.parse().ok().map(Literal::u64_unsuffixed)
    };
    by_value.unwrap_or_else(|| text.parse().expect("the generator makes valid literals"))
}
