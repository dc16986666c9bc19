// The product register filled from older tables, and the neighbourhood
// keys of one state's postal codes.
#include "devtools/repair/registro.h"
#include "devtools/repair/rotinas.h"

#include <QDate>

namespace korv::devtools::repair {

using namespace Qt::StringLiterals;

namespace {

// The column name is read as Latin-1, one byte per character, so callers pass plain ASCII names.
QVariant ouNulo(const Linha &l, const char *coluna) { return l.valor(QString::fromLatin1(coluna)); }

// The first `n` characters of a text; null stays null.
QVariant inicio(const QVariant &v, int n) { return v.isNull() ? QVariant() : QVariant(v.toString().left(n)); }

// Names that this state's postal codes keep as they are.
const QStringList &bairrosMantidos() {
    // Built once, on the first call, and matched whole and case-sensitively. That is why D'Alva
    // and D'alva both appear, and why the double space in "Parque Espelho  D'Água" must stay:
    // tidying an entry would stop it matching. The description of CORRIGIR_BAIRRO_CEP_SP gives the
    // count, 35, and has to follow any change here.
    static const QStringList l = {
        u"Jardim Sant'Ana"_s, u"Jardim D'Icaraí"_s, u"Portal D'Oeste"_s, u"Jardim Panorama D'Oeste"_s,
        u"Vila Portal D'Oeste"_s, u"Jardim Estrela D'Alva"_s, u"Chácara Estrela D'Alva"_s,
        u"Jardim Estrela D'alva"_s, u"Jardim Cura D'Ars"_s, u"Vila Olho D'Agua"_s, u"Imóvel Olho D'Agua"_s,
        u"Parque Espelho  D'Água"_s, u"Villa D'Itália"_s, u"Villa D' Itália"_s, u"Giardino D'Itália"_s,
        u"Vivendas do Engenho D'Água"_s, u"Chácaras Berro D'Água"_s, u"Jardim D'Avila"_s,
        u"Jardim Joana D'Arc"_s, u"Vila Joana D'Arc"_s, u"Jardim Nossa Senhora D'Ajuda"_s,
        u"Jardim Dal'Orto"_s, u"Jardim Miranda D'Aviz"_s, u"Jardim D'Abril"_s, u"Jardim D'Angelo"_s,
        u"Parque Residencial D'Abril"_s, u"Cidade D'Abril"_s, u"Pau D'Alhinho"_s, u"Vila D'Agostinho"_s,
        u"Vila D'Aro"_s, u"Giardino D' Itália"_s, u"Infant's Garden"_s, u"Recanto dos Victor's"_s,
        u"Recanto Pilão D'Agua"_s, u"Conjunto Residencial Victor D'Andrea"_s,
    };
    return l;
}

}  // namespace

// Each routine pairs a query with a step that handles one row at a time and carries nothing over
// to the next row. The first two only insert and do not look for earlier copies, so a second run
// inserts again. The third only updates, and repeating it on unchanged tables writes the same
// keys.
void registrarRotinasProdutos() {
    // One product and its stock attributes per active row of the older
    // table, both rows in the run's transaction and linked by the insert's
    // own key.
    registrar({
        .nome = QStringLiteral("IMPORTAR_PRODUTO_ESTOQUE"),
        .descricao = QStringLiteral("CRIA UM PRODUTO (SIS_PRODUTO, STATUS SPS 137) E SEUS ATRIBUTOS DE ESTOQUE "
                                    "(SIS_PRODUTO_ESTOQUE) PARA CADA LINHA ATIVA DE produto_estoque"),
        .leitura = QStringLiteral("SELECT * FROM produto_estoque WHERE SIT_REG = 'E'"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // One source name fills three columns of different widths: a name of 130
                // characters is whole in DESCRICAO_PRODUTO, cut to 120 in NOME_PRODUTO and to 50
                // in NOME_PROD.
                const QVariant nome = ouNulo(l, "NOME_PECA");
                // Valid for 365 days from the session date DATA_SISTEMA.
                QDate validade = QDate::fromString(ex.dataSistema(), QStringLiteral("dd/MM/yyyy"));
                // This counts days, not a calendar year: 01/03/2023 gives 29/02/2024. A session
                // date that does not parse leaves DT_VAL null, and the product is still inserted.
                validade = validade.isValid() ? validade.addDays(365) : QDate();
                // The values follow the order of the question marks, skipping the literals between
                // them: five before idtFABR 1, three before the flags, five before status 137.
                ex.executar(
                    QStringLiteral(
                        "INSERT INTO SIS_PRODUTO (IDtprod, TC, CODIGO, DESCRICAO_PRODUTO, NOME_PRODUTO, NOME_PROD, "
                        "cFABR, idtFABR, cMAR, NCM, ORIG, ROHS, CHK, sFRP, DT_ATUA, DT_VAL, CUS, DT_EM, HR_EM, SPS, "
                        "SIT_REG) VALUES (1, 'E', ?, ?, ?, ?, ?, 1, ?, ?, ?, 'N', 'N', 'E', ?, ?, ?, ?, ?, 137, 'E')"),
                    {ouNulo(l, "CODIGO"), inicio(nome, 160), inicio(nome, 120), inicio(nome, 50), ouNulo(l, "CFABR"),
                     ouNulo(l, "cMAR"), ouNulo(l, "NCM"), ouNulo(l, "orig"), ex.dataSistemaSql(),
                     validade.isValid() ? QVariant(validade.toString(Qt::ISODate)) : QVariant(), ex.cus(),
                     ex.dataSistemaSql(), ex.hora()});
                // Read between the two inserts, because the attribute row needs this key as its
                // CODPROD.
                const qint64 codprod = ex.ultimoIdDe(QStringLiteral("SIS_PRODUTO"));
                ex.executar(QStringLiteral("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, TE, EV, ER, EC, EA, EP, "
                                           "PARTNUMBER, CG, CEM, CT_VAL, CECSMO, SRVDA, SIT_REG) VALUES (?, ?, ?, ?, "
                                           "?, ?, ?, ?, ?, 'N', 'N', 'N', 'N', 'E')"),
                            {codprod, ouNulo(l, "TE"), ouNulo(l, "EV"), ouNulo(l, "ER"), ouNulo(l, "EC"),
                             ouNulo(l, "EA"), ouNulo(l, "EP"), ouNulo(l, "PARTNUMBER"), ouNulo(l, "CG")});
            },
    });

    registrar({
        .nome = QStringLiteral("GRAVAR_ESTOQUE_PARTN"),
        .descricao = QStringLiteral("ACRESCENTA EM ESTOQUE_PARTN UMA LINHA (C_PECA, PN_CLIENTE = PN_QVT, TP, CEI) "
                                    "PARA CADA LINHA DE ESTOQUE_PNQVT, MESMO QUE JA EXISTA"),
        .leitura = QStringLiteral("SELECT C_PECA, PN_QVT, TP, CEI FROM ESTOQUE_PNQVT"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // PN_QVT is stored under the name PN_CLIENTE; the other three columns keep theirs.
                ex.executar(QStringLiteral("INSERT INTO ESTOQUE_PARTN (C_PECA, PN_CLIENTE, TP, CEI, SIT_REG) "
                                           "VALUES (?, ?, ?, ?, 'E')"),
                            {ouNulo(l, "C_PECA"), ouNulo(l, "PN_QVT"), ouNulo(l, "TP"), ouNulo(l, "CEI")});
            },
    });

    registrar({
        .nome = QStringLiteral("CORRIGIR_BAIRRO_CEP_SP"),
        .descricao = QStringLiteral("GRAVA EM CADA CEP DE ZTR_CEP_SP O cBairro DO BAIRRO DE MESMO NOME E CIDADE "
                                    "(ztr_bairro_sp) E O TIPO idtCEP 1; 35 NOMES COM APOSTROFO FICAM COMO ESTAO"),
        .leitura = QStringLiteral("SELECT idcep, BAIRRO, cMun FROM ZTR_CEP_SP"),
        .porLinha =
            [](Execucao &ex, const Linha &l) {
                // Rows without a name and rows with a kept name leave before the lookup, so
                // neither their cBairro nor their idtCEP changes.
                if (l.nulo(QStringLiteral("BAIRRO")) || bairrosMantidos().contains(l.texto(QStringLiteral("BAIRRO"))))
                    return;
                // The city is part of the match because the same neighbourhood name can occur in
                // several cities.
                const auto bairro = ex.primeira(
                    QStringLiteral(
                        "SELECT cBairro FROM ztr_bairro_sp WHERE BAIRRO = ? AND cMun = ?"),
                    {l.valor(QStringLiteral("BAIRRO")), l.valor(QStringLiteral("cMun"))});
                // Without a match the row keeps its old key and type, so this routine sets idtCEP
                // 1 only together with a cBairro it found.
                if (!bairro) return;
                ex.executar(QStringLiteral("UPDATE ZTR_CEP_SP SET cBairro = ?, idtCEP = 1 WHERE idcep = ?"),
                            {bairro->valor(QStringLiteral("cBairro")), l.valor(QStringLiteral("idcep"))});
            },
    });
}

}  // namespace korv::devtools::repair
