struct List<'a, 'b: 'a, T: Copy = u32, const K: usize = 2>
where
    T: Default
{
    #[shader(align(8))]
    head: &'a Head<'b>,
    #[shader(size(runtime))]
    items: Vec<[T; K]>,
}

// expands to

const _: fn() = || {};
const _: fn() = || {};

const _: () = {
    #[track_caller]
    #[allow(clippy::extra_unused_lifetimes)]
    const fn check<'a, 'b: 'a>() {
        let alignment = <&'a Head<'b> as rt::private::ShaderType>::METADATA.alignment().get();
        rt::private::concat_assert!(alignment <= 8u64,
            "shader(align) attribute value must be at least ", alignment, " (field's type alignment)")
    }
    check();
};

impl<'a, 'b: 'a, T: Copy, const K: usize> rt::private::ShaderType for List<'a, 'b, T, K>
where
    T: Default,
    &'a Head<'b>: rt::private::ShaderType + rt::private::ShaderSize,
    Vec<[T; K]>: rt::private::ShaderType,
{
    type ExtraMetadata = rt::private::StructMetadata<2usize>;

    const METADATA: rt::private::Metadata<Self::ExtraMetadata> = {
        let struct_alignment = rt::private::AlignmentValue::max([
            rt::private::AlignmentValue::new(8u64),
            <Vec<[T; K]> as rt::private::ShaderType>::METADATA.alignment(),
        ]);
        let extra = {
            let mut paddings = [0; 2usize];
            let mut offsets = [0; 2usize];
            let mut offset = 0;

            offset += <&'a Head<'b> as rt::private::ShaderSize>::SHADER_SIZE.get();

            offsets[1usize] = <Vec<[T; K]> as rt::private::ShaderType>::METADATA.alignment().round_up(offset);
            let padding = <Vec<[T; K]> as rt::private::ShaderType>::METADATA.alignment().padding_needed_for(offset);
            offset += padding;
            paddings[0usize] = padding;

            rt::private::StructMetadata { offsets, paddings }
        };
        let min_size = {
            let mut offset = extra.offsets[2usize - 1];
            offset += <Vec<[T; K]> as rt::private::ShaderType>::METADATA.min_size().get();
            rt::private::SizeValue::new(struct_alignment.round_up(offset))
        };
        rt::private::Metadata {
            alignment: struct_alignment,
            has_uniform_min_alignment: true,
            min_size,
            is_pod: false,
            extra,
        }
    };

    const UNIFORM_COMPAT_ASSERT: fn() = || rt::private::consume_zsts([
        <&'a Head<'b> as rt::private::ShaderType>::UNIFORM_COMPAT_ASSERT(),
        if let ::core::option::Option::Some(min_alignment) = <&'a Head<'b> as rt::private::ShaderType>::METADATA.uniform_min_alignment() {
            let offset = <Self as rt::private::ShaderType>::METADATA.offset(0usize);
            rt::private::concat_assert!(min_alignment.is_aligned(offset),
                "offset of field '", "head", "' must be a multiple of ", min_alignment.get(), " (current offset: ", offset, ")")
        },
        (),

        <Vec<[T; K]> as rt::private::ShaderType>::UNIFORM_COMPAT_ASSERT(),
        if let ::core::option::Option::Some(min_alignment) = <Vec<[T; K]> as rt::private::ShaderType>::METADATA.uniform_min_alignment() {
            let offset = <Self as rt::private::ShaderType>::METADATA.offset(1usize);
            rt::private::concat_assert!(min_alignment.is_aligned(offset),
                "offset of field '", "items", "' must be a multiple of ", min_alignment.get(), " (current offset: ", offset, ")")
        },
        if let ::core::option::Option::Some(min_alignment) = <&'a Head<'b> as rt::private::ShaderType>::METADATA.uniform_min_alignment() {
            let prev_offset = <Self as rt::private::ShaderType>::METADATA.offset(1usize - 1);
            let offset = <Self as rt::private::ShaderType>::METADATA.offset(1usize);
            let diff = offset - prev_offset;
            let prev_size = <&'a Head<'b> as rt::private::ShaderSize>::SHADER_SIZE.get();
            let prev_size = min_alignment.round_up(prev_size);
            rt::private::concat_assert!(diff >= prev_size,
                "offset between fields '", "head", "' and '", "items", "' must be at least ", prev_size, " (currently: ", diff, ")")
        },
    ]);

    fn size(&self) -> ::core::num::NonZeroU64 {
        let mut offset = Self::METADATA.last_offset();
        offset += rt::private::ShaderType::size(&self.items).get();
        rt::private::SizeValue::new(Self::METADATA.alignment().round_up(offset)).0
    }
}

impl<'a, 'b: 'a, T: Copy, const K: usize> rt::private::WriteInto for List<'a, 'b, T, K>
where
    T: Default,
    Self: rt::private::ShaderType<ExtraMetadata = rt::private::StructMetadata<2usize>>,
    for<'__> &'a Head<'b>: rt::private::WriteInto,
    for<'__> Vec<[T; K]>: rt::private::WriteInto,
{
    #[inline]
    fn write_into<B: rt::private::BufferMut>(&self, writer: &mut rt::private::Writer<B>) {
        writer.ctx.rts_array_length =
            ::core::option::Option::Some(rt::private::RuntimeSizedArray::len(&self.items) as ::core::primitive::u32);
        rt::private::WriteInto::write_into(&self.head, writer);
        rt::private::Writer::advance(writer, <Self as rt::private::ShaderType>::METADATA.padding(0usize) as ::core::primitive::usize);
        rt::private::WriteInto::write_into(&self.items, writer);
        rt::private::Writer::advance(writer, <Self as rt::private::ShaderType>::METADATA.padding(1usize) as ::core::primitive::usize);
    }
}

impl<'a, 'b: 'a, T: Copy, const K: usize> rt::private::ReadFrom for List<'a, 'b, T, K>
where
    T: Default,
    Self: rt::private::ShaderType<ExtraMetadata = rt::private::StructMetadata<2usize>>,
    for<'__> &'a Head<'b>: rt::private::ReadFrom,
    for<'__> Vec<[T; K]>: rt::private::ReadFrom,
{
    #[inline]
    fn read_from<B: rt::private::BufferRef>(&mut self, reader: &mut rt::private::Reader<B>) {
        rt::private::ReadFrom::read_from(&mut self.head, reader);
        rt::private::Reader::advance(reader, <Self as rt::private::ShaderType>::METADATA.padding(0usize) as ::core::primitive::usize);
        rt::private::ReadFrom::read_from(&mut self.items, reader);
        rt::private::Reader::advance(reader, <Self as rt::private::ShaderType>::METADATA.padding(1usize) as ::core::primitive::usize);
    }
}

impl<'a, 'b: 'a, T: Copy, const K: usize> rt::private::CreateFrom for List<'a, 'b, T, K>
where
    T: Default,
    Self: rt::private::ShaderType<ExtraMetadata = rt::private::StructMetadata<2usize>>,
    for<'__> &'a Head<'b>: rt::private::CreateFrom,
    for<'__> Vec<[T; K]>: rt::private::CreateFrom,
{
    #[inline]
    fn create_from<B: rt::private::BufferRef>(reader: &mut rt::private::Reader<B>) -> Self {
        let head = rt::private::CreateFrom::create_from(reader);
        rt::private::Reader::advance(reader, <Self as rt::private::ShaderType>::METADATA.padding(0usize) as ::core::primitive::usize);
        let items = rt::private::CreateFrom::create_from(reader);
        rt::private::Reader::advance(reader, <Self as rt::private::ShaderType>::METADATA.padding(1usize) as ::core::primitive::usize);
        rt::private::build_struct!(Self, head, items)
    }
}

impl<'a, 'b: 'a, T: Copy, const K: usize> rt::private::CalculateSizeFor for List<'a, 'b, T, K>
where
    T: Default,
    Self: rt::private::ShaderType<ExtraMetadata = rt::private::StructMetadata<2usize>>,
    Vec<[T; K]>: rt::private::CalculateSizeFor,
{
    fn calculate_size_for(nr_of_el: ::core::primitive::u64) -> ::core::num::NonZeroU64 {
        let mut offset = <Self as rt::private::ShaderType>::METADATA.last_offset();
        offset += <Vec<[T; K]> as rt::private::CalculateSizeFor>::calculate_size_for(nr_of_el).get();
        rt::private::SizeValue::new(<Self as rt::private::ShaderType>::METADATA.alignment().round_up(offset)).0
    }
}
