/*
 * Keeps one table of entity types in memory, keyed by numeric code. The built-in rows are expanded
 * from compact letter codes into full records the first time any function here is called, and
 * later registrations go into the same table. Lookups by code, by name or as a sorted list hand
 * out pointers into that table, not copies. The duplicate-document check reads its table name,
 * message and document flags from here.
 */
#include "core/entidades.h"

#include <algorithm>

#include <QHash>

namespace korv {

namespace {

// The types of the suite, as the system names them. D: the duplicate
// check searches the CNPJ (J), the CPF (F) or both; L: the shared lookups
// that offer the type (B name lookups, C name combo, F branch lookup).
struct Linha {
    int id;
    // A null substantivo leaves the duplicate message empty, and VERIFICAR_CNPJ_CPF_DUPLICADO then
    // lets the document pass without a search.
    const char *tipo, *tabela, *substantivo, *documentos, *lookups;
    bool filiais;
};
// Codes 1 and 2 share one table, so a document held by either is found for both. There is no row
// 28: entidade(28) gives nullptr unless that code is registered.
const Linha LINHAS[] = {
    {1, "CLIENTE", "SIS_RS_CLIENTE", "ESTE CLIENTE", "JF", "BCF", true},
    {2, "SUBCLIENTE", "SIS_RS_CLIENTE", "ESTE CLIENTE", "JF", "BCF", true},
    {3, "FUNCIONARIO", "SIS_RS_FUNCIONARIO", "ESTE FUNCIONARIO", "F", "BCF", false},
    {4, "FORNECEDOR", "SIS_RS_FORNECEDOR", "ESTE FORNECEDOR", "JF", "BCF", true},
    {5, "ORGAO PUBLICO", "SIS_RS_ORGAOPUBLICO", "ESTE ORGÃO PUBLICO", "J", "BCF", false},
    {6, "TRANSPORTADORA", "SIS_RS_TRANSPORTADORA", "ESTA TRANSPORTADORA", "J", "BCF", false},
    {7, "SOCIO", "SIS_RS_SOCIO", "ESTE SOCIO", "F", "BCF", false},
    {8, "BANCO", "sis_rs_instituicao_financeira", "ESTE BANCO", "J", "BCF", false},
    {9, "ADMINISTRADORA", "SIS_RS_ADMINISTRADORA", "ESTA ADMINISTRADORA", "J", "BCF", false},
    {10, "EMPRESA", "SIS_RS_EMPRESA", "ESTA EMPRESA", "J", "BCF", true},
    {11, "CONTABILIDADE", "SIS_RS_CONTABILIDADE", "ESTA CONTABILIDADE", "J", "BCF", false},
    {12, "RAZAO AUTO", "SIS_RS_RAZAOAUTO", "ESTE CLIENTE AUTORIZADO", "JF", "BCF", false},
    {13, "CONVIDADO", "SIS_RS_CONVIDADO", "ESTE CONVIDADO", "F", "BCF", false},
    {14, "AGENDA", "SIS_RS_AGENDA", "ESTE CONTATO DA AGENDA", "JF", "BCF", false},
    {15, "CONDOMINIO", "SIS_RS_CONDOMINIO", "ESTE CONDOMINIO", "J", "BCF", false},
    {16, "ARMAZEM", "SIS_RS_ARMAZEM", nullptr, "", "CF", false},
    {17, "PS PUBLICO", "SIS_RS_PSPUBLICO", nullptr, "", "CF", false},
    {18, "CARTORIO", "SIS_RS_CARTORIO", nullptr, "", "CF", false},
    {19, "IGREJA", "SIS_RS_IGREJA", nullptr, "", "F", false},
    {20, "CONSUMIDOR", "SIS_RS_CONSUMIDOR", nullptr, "", "CF", false},
    {21, "FUNDAÇÃO", "SIS_RS_FUNDACAO", nullptr, "", "F", false},
    {22, "ONG", "SIS_RS_ONG", nullptr, "", "F", false},
    {23, "SEGURADORA", "SIS_RS_SEGURADORA", nullptr, "", "F", false},
    {24, "AGENTE IMOBILIARIO", "SIS_RS_AGIMOBILIARIO", nullptr, "", "CF", false},
    {25, "SINDICATO", "SIS_RS_SINDICATO", "ESTE SINDICATO", "J", "CF", false},
    {26, "PRESTADOR SERVICO", "SIS_RS_PSSERVICO", "ESTE PRESTADOR DE SERVIÇO", "J", "C", false},
    {27, "FORDIADIA", "SIS_RS_FORDIADIA", nullptr, "", "", false},
    {29, "RENDA GANHO", "SIS_RS_RENDA_GANHO", nullptr, "", "", false},
};

struct Registro {
    QHash<int, EntidadeTipo> tipos;
    Registro() {
        for (const Linha &l : LINHAS) {
            EntidadeTipo e;
            e.idtRS = l.id;
            e.tipo = QString::fromUtf8(l.tipo);
            e.tabela = QString::fromLatin1(l.tabela);
            // Companies are chosen by the trade name their combo shows.
            if (l.id == 10) e.colunaNome = QStringLiteral("FANTASIA");
            if (l.substantivo) {
                e.substantivo = QString::fromUtf8(l.substantivo);
                // Ends in "CRS " because procurar appends the found row's key, a hyphen and its
                // legal name.
                e.mensagemDuplicado = e.substantivo +
                                      QStringLiteral(" JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS ");
            }
            const QByteArray d(l.documentos), k(l.lookups);
            // Type 3 has "F", so cnpj is false and cpf true: its "PESSOA JURIDICA" check is
            // skipped, any other class is searched.
            e.cnpj = d.contains('J');
            e.cpf = d.contains('F');
            e.busca = k.contains('B');
            e.combo = k.contains('C');
            e.filial = k.contains('F');
            e.filiais = l.filiais;
            // The employee and the guest registers keep persons only.
            e.pessoas = l.id == 3 || l.id == 13;
            tipos.insert(l.id, e);
        }
    }
};

// Built on first use, so a registration made during static initialization still finds the built-in
// rows in place.
Registro &registro() {
    static Registro r;
    return r;
}

}  // namespace

// Replaces the whole row, merging nothing: a field the caller leaves unset falls back to its
// default, so start from a copy of the existing row.
void registrarEntidade(const EntidadeTipo &e) { registro().tipos.insert(e.idtRS, e); }

// The pointer goes into the hash, and a later registrarEntidade may move or overwrite the row;
// don't keep it across one.
const EntidadeTipo *entidade(int idtRS) {
    const auto &t = registro().tipos;
    auto it = t.constFind(idtRS);
    return it == t.constEnd() ? nullptr : &*it;
}

// Exact, case-sensitive match; if two rows had the same name, hash order would decide which is
// returned.
const EntidadeTipo *entidadePorTipo(const QString &tipo) {
    for (const EntidadeTipo &e : registro().tipos)
        if (e.tipo == tipo) return &e;
    return nullptr;
}

QList<const EntidadeTipo *> todasEntidades() {
    QList<int> codigos = registro().tipos.keys();
    // The hash has no order of its own.
    std::sort(codigos.begin(), codigos.end());
    QList<const EntidadeTipo *> r;
    for (int k : codigos) r << entidade(k);
    return r;
}

QString tabelaDaEntidade(int idtRS) {
    const EntidadeTipo *e = entidade(idtRS);
    return e ? e->tabela : QString();
}

}  // namespace korv
