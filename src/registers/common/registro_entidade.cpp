// Load, check and save of a legal-entity record, with no widget involved.
#include "registers/common/registro_entidade.h"

#include "core/alteracao.h"
#include "core/banco.h"
#include "core/duplicidade.h"
#include "core/globais.h"
#include "core/texto.h"
#include "core/transacao_repetida.h"
#include "registers/common/cadastro_servicos.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTime>

namespace korv {

namespace {

const QString kBanco = QStringLiteral("KORVANDE");

// A document box left at its prompt characters holds no document.
bool semDocumento(const QString &s) { return !s.contains(QRegularExpression(QStringLiteral("[0-9A-Za-z]"))); }

// Columns an update never writes: the kind and entity type stay as included.
bool soNaInclusao(const QString &coluna) {
    return coluna == QLatin1String("IDcRS") || coluna == QLatin1String("IDtRS") || coluna == QLatin1String("CRS");
}

// One check of the chain: the condition that fails it and what the failure shows.
struct Verificacao {
    bool falhou;
    QString mensagem;
    FalhaRegistro::Estilo estilo;
    int aba, subAba;
    const char *campo;
    int endereco;
    bool soNaOrdem = false;
};

FalhaRegistro primeira(std::initializer_list<Verificacao> cadeia) {
    for (const Verificacao &v : cadeia)
        if (v.falhou)
            return {true, v.mensagem, v.estilo, v.aba, v.subAba, QString::fromLatin1(v.campo), v.endereco, false, v.soNaOrdem};
    return {};
}

void lerEndereco(const Recordset &rs, EnderecoRegistro &e) {
    e.idCep = rs.texto(QStringLiteral("IDcep"));
    e.numero = rs.texto(QStringLiteral("NUMERO"));
    e.complemento = rs.texto(QStringLiteral("COMPLEMENTO"));
    e.cce = rs.texto(QStringLiteral("CCE"));
    RegistroEntidade::completarEndereco(e);
}

// A free-text address, from the main row's own columns.
void lerEnderecoLivre(const RegistroEntidade &r, EnderecoRegistro &e) {
    e.zip = r.texto(QStringLiteral("ZIP_CODE"));
    e.endereco = r.texto(QStringLiteral("ENDERECO"));
    e.bairro = r.texto(QStringLiteral("BAIRRO"));
    e.cidade = r.texto(QStringLiteral("CIDADE"));
    e.cPais = r.texto(QStringLiteral("cPAIS"));
    e.numero = r.texto(QStringLiteral("NUMERO"));
    e.complemento = r.texto(QStringLiteral("COMPLEMENTO"));
    e.cce = r.texto(QStringLiteral("CCE"));
    RegistroEntidade::completarEndereco(e);
    if (!e.cPais.isEmpty())
        e.pais = banco(kBanco)
                     .escalar(QStringLiteral("SELECT PAIS FROM ZTR_PAIS WHERE cPAIS = ?"), {e.cPais.toLongLong()})
                     .toString();
}

}  // namespace

void RegistroEntidade::completarEndereco(EnderecoRegistro &e) {
    Conexao &c = banco(kBanco);
    if (!e.cce.isEmpty())
        e.nomeComplemento = c.escalar(QStringLiteral("SELECT NOME_CCE FROM ZTR_COMPLEMENTO WHERE CCE = ?"),
                                      {e.cce.toLongLong()}).toString();
    if (e.idCep.isEmpty()) return;
    Recordset rs(&c,
                 QStringLiteral("SELECT F.UF, S.cMun, P.cPAIS, W.LOGRADOURO, C.ENDERECO, B.BAIRRO FROM ZTR_CEP C "
                                "LEFT JOIN ZTR_LOGRADOURO W ON W.CLG = C.CLG LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO "
                                "LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun LEFT JOIN ZTR_UF F ON F.cUF = S.cUF "
                                "LEFT JOIN ZTR_PAIS P ON P.cPAIS = F.cPAIS WHERE C.IDcep = ?"),
                 {e.idCep.toLongLong()});
    if (rs.EOF_()) return;
    e.uf = rs.texto(QStringLiteral("UF"));
    e.cMun = rs.texto(QStringLiteral("cMun"));
    e.cPais = rs.texto(QStringLiteral("cPAIS"));
    e.bairro = rs.texto(QStringLiteral("BAIRRO"));
    e.endereco = rs.texto(QStringLiteral("LOGRADOURO")) + QLatin1Char(' ') + rs.texto(QStringLiteral("ENDERECO"));
}

bool RegistroEntidade::carregar(const PerfilCadastro &p, qint64 chave) {
    *this = RegistroEntidade();
    Conexao &c = banco(kBanco);
    // A deleted row is no record to show or to alter.
    QSqlQuery q = c.executar(QStringLiteral("SELECT * FROM %1 WHERE CRS = ? AND SIT_REG = 'E'").arg(p.tabela), {chave});
    if (!q.next()) return false;
    const QSqlRecord linha = q.record();
    for (int i = 0; i < linha.count(); ++i) colunas.insert(linha.fieldName(i), q.value(i));
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) lidos.insert(it.key(), it.value());
    crs = chave;
    if (valor(QStringLiteral("CLASSE")).isNull() && !p.classeFixa().isEmpty())
        colunas.insert(QStringLiteral("CLASSE"), p.classeFixa());
    if (p.enderecoLivre()) {
        lerEnderecoLivre(*this, principal);
    } else {
        Recordset rs(&c, QStringLiteral("SELECT IDcep, NUMERO, COMPLEMENTO, CCE FROM %1 WHERE CRS = ?").arg(p.tabela), {chave});
        lerEndereco(rs, principal);
    }
    docGuardado = empresa() ? valor(QStringLiteral("CNPJ")).toString() : valor(QStringLiteral("CPF")).toString();
    docGuardado2 = empresa() ? valor(QStringLiteral("IE")).toString() : valor(QStringLiteral("RG")).toString();
    for (int i = 0; i < p.extras.size(); ++i) {
        EnderecoRegistro &e = extra(i);
        e.igual = valor(p.extras[i].colunaFlag).toString() != QLatin1String("N");
        Recordset rx(&c, QStringLiteral("SELECT IDcep, NUMERO, COMPLEMENTO, CCE, CNPJ, IE FROM %1 WHERE CRS = ?")
                             .arg(p.extras[i].tabela), {chave});
        ieGuardada.append(rx.EOF_() ? QString() : rx.texto(QStringLiteral("IE")));
        QHash<QString, QVariant> lidosExtra;
        if (!rx.EOF_()) {
            const QSqlRecord rex = rx.query().record();
            for (int k = 0; k < rex.count(); ++k) lidosExtra.insert(rex.fieldName(k), rex.value(k));
        }
        extrasLidos.append(lidosExtra);
        if (e.igual || rx.EOF_()) continue;
        lerEndereco(rx, e);
        e.cnpj = rx.texto(QStringLiteral("CNPJ"));
        e.ie = rx.texto(QStringLiteral("IE"));
    }
    for (const BlocoRegistro *b : p.blocosRegistro) b->carregar(c, *this);
    carregado = true;
    return true;
}

void RegistroEntidade::fixarMostrados(const RegistroEntidade &mostrado) {
    mostrados.clear();
    for (auto it = mostrado.colunas.cbegin(); it != mostrado.colunas.cend(); ++it)
        if (mostrado.definida(it.key())) mostrados.insert(it.key(), it.value());
    const EnderecoRegistro &e = mostrado.principal;
    mostrados.insert(QStringLiteral("IDcep"), numeroOuNulo(e.idCep));
    mostrados.insert(QStringLiteral("NUMERO"), textoOuNulo(e.numero));
    mostrados.insert(QStringLiteral("COMPLEMENTO"), textoOuNulo(e.complemento));
    mostrados.insert(QStringLiteral("CCE"), numeroOuNulo(e.cce));
    propriosMostrados = mostrado.proprios;
}

// ---- Checks ----------------------------------------------------------------

FalhaRegistro RegistroEntidade::consistir(const PerfilCadastro &p, qint32 pse) const {
    using E = FalhaRegistro::Estilo;
    if (!p.operacoes.validar.contains(pse)) return {};
    const TextosCadastro &tx = p.textos;
    // A member whose every class keeps the company's documents asks a person for none.
    const bool pj = empresa(), pf = pessoa() && !p.documentosDaEmpresaEmTodaClasse;
    const EnderecoRegistro &e = principal;
    const QString cnpj = texto(QStringLiteral("CNPJ")), cpf = texto(QStringLiteral("CPF"));
    const bool semTexto = !p.complementosSemTexto.contains(e.cce.toInt());
    const bool comDocumentos = !p.semDocumentos();
    const bool obrigatorios = p.documentosObrigatorios;
    // An include has no row of its own, even on a screen still showing the
    // key of the record it was chosen over: the member's own checks see it
    // without a key, as the shared lookup below does.
    RegistroEntidade semChave;
    const bool inclusao = p.operacoes.inclusao.contains(pse);
    if (inclusao && crs) {
        semChave = *this;
        semChave.crs = 0;
    }
    const RegistroEntidade &comoInclusao = inclusao && crs ? semChave : *this;
    // An alteration of a member whose IE box stays locked at "ISENTO" cannot
    // change the IE: one stored empty or refused by the state's rule is left
    // as it stands, not asked for in a box the user cannot reach.
    const bool ieTravada = !inclusao && pj && p.inscricao == PoliticaInscricao::IsentoFixo &&
                           texto(QStringLiteral("IE")) == docGuardado2;
    // The member's own checks: those before the shared chain, or those after it.
    auto daMembro = [&](bool antes) -> FalhaRegistro {
        for (const VerificacaoPerfil &v : p.verificacoes)
            if (v.antesDaCadeia == antes && !v.antesDoEndereco && (v.operacoes.isEmpty() || v.operacoes.contains(pse)) &&
                v.falhou(comoInclusao))
                return {true, v.mensagem, v.estilo, v.aba, v.subAba, v.campo, v.endereco, false, v.soNaOrdem};
        return {};
    };
    if (FalhaRegistro f = daMembro(true)) return f;
    if (FalhaRegistro f = primeira({
            // A kind combo left empty refuses a new record even where its code is
            // fixed; an update never writes the kind.
            {texto(QStringLiteral("IDcRS")).isEmpty() || (p.cadastroVazioRecusado && cadastroEmBranco && inclusao),
             tx.tipoCadastro, E::Aviso, 0, -1, "CMBCADASTRO", -1},
            {texto(QStringLiteral("IDtRS")).isEmpty(), tx.tipoRazao, E::Aviso, 0, -1, "CMBCADASTRO", -1},
            {nome().isEmpty(), tx.nome, E::Aviso, 0, -1, "TXTNOMECLIENTE", -1},
        }))
        return f;
    // The member's checks that come before the documents and the address.
    for (const VerificacaoPerfil &v : p.verificacoes)
        if (v.antesDoEndereco && (v.operacoes.isEmpty() || v.operacoes.contains(pse)) && v.falhou(comoInclusao))
            return {true, v.mensagem, v.estilo, v.aba, v.subAba, v.campo, v.endereco, false, v.soNaOrdem};
    if (FalhaRegistro f = primeira({
            {!tx.fantasia.isEmpty() && texto(QStringLiteral("FANTASIA")).isEmpty(), tx.fantasia, E::Aviso, 0, -1,
             "TXTFANTASIA", -1},
            {!tx.etiqueta.isEmpty() && texto(QStringLiteral("ETIQUETA")).isEmpty(), tx.etiqueta, E::Aviso, 0, -1,
             "TXTETIQUETA", -1},
            {comDocumentos && texto(QStringLiteral("CLASSE")).isEmpty(), tx.classe, E::Simples, 0, -1, "CMBCLASSE", -1},
            {pj && obrigatorios && semDocumento(cnpj), QStringLiteral("POR FAVOR INFORMAR O CNPJ"), E::Simples, 0, -1, "MSKCNPJ", -1},
            {pj && p.cnpjConferidoNaGravacao && !semDocumento(cnpj) && !servicos::VALIDAR_CNPJ(cnpj), tx.cnpjInvalido,
             tx.cnpjInvalido.isEmpty() ? E::Nenhum : E::Simples, 0, -1, "MSKCNPJ", -1},
            {pj && obrigatorios && p.ieObrigatoria && !(p.ieDispensadaPeloIsento && isentoEscolhido) && !ieTravada &&
                 texto(QStringLiteral("IE")).isEmpty(), QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"),
             E::Simples, 0, -1, "TXTIE", -1},
            {pf && obrigatorios && semDocumento(cpf), QStringLiteral("POR FAVOR INFORMAR O CPF"), E::Simples, 0, -1, "MSKCPF", -1},
            {pf && !semDocumento(cpf) && !servicos::VALIDAR_CPF(cpf), tx.cpfInvalido,
             tx.cpfInvalido.isEmpty() ? E::Nenhum : E::Simples, 0, -1, "MSKCPF", -1},
            {pf && obrigatorios && texto(QStringLiteral("RG")).isEmpty(), QStringLiteral("POR FAVOR INFORMAR O NUMERO DO RG"), E::Simples, 0,
             -1, "TXTRG", -1},
            // A foreign class shows no indicator to choose.
            {comDocumentos && (pf || pj) && p.indicadorIE && p.indicadorObrigatorio &&
                 texto(QStringLiteral("indIEDest")).isEmpty(),
             QStringLiteral("POR FAVOR INFORMAR O INDICADOR DE IE"), E::Simples, -1, -1, "CMBINDICADORIE", -1},
            {tx.pais.isEmpty() && e.idCep.isEmpty(), tx.cep, E::Aviso, -1, -1, "MSKCEP", 0},
            // A typed address takes the focus to its country list.
            {!tx.pais.isEmpty() && e.cPais.isEmpty(), tx.pais, E::Aviso, -1, -1, "CMBPAIS", 0},
            {e.numero.isEmpty(), tx.numero, E::Aviso, p.paginaNumeroVazio, -1, "TXTNUMERO", 0, p.numeroVazioSoNaOrdem},
            // A kind typed that no kind of the list carries looked up no code ("0"):
            // it is no kind given.
            {e.nomeComplemento.isEmpty() || e.cce.isEmpty() || e.cce == QLatin1String("0"),
             QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !"), E::Aviso, 1, 0, "CMBCOMPLEMENTO", 0},
            {semTexto && e.complemento.isEmpty(),
             QStringLiteral("É OBRIGATORIO INFORMAR O COMPLEMENTO DO ") + e.nomeComplemento + QStringLiteral("!!!!"), E::Aviso,
             1, 0, "TXTCOMPLEMENTO", 0},
        }))
        return f;
    for (int i = 0; pj && i < p.extras.size() && i < extras.size(); ++i) {
        const EnderecoRegistro &x = extras[i];
        if (x.igual) continue;
        const TextosEndereco &m = p.extras[i].textos;
        const bool semTextoX = p.extras[i].complementoComoTexto ? x.cce != QLatin1String("1") : x.cce.toInt() != 1;
        const int a = i + 1;
        if (FalhaRegistro f = primeira({
                {x.idCep.isEmpty(), m.cep, E::Aviso, 1, a, "MSKCEP", a},
                {x.numero.isEmpty(), m.numero, E::Aviso, 1, a, "TXTNUMERO", a},
                {x.nomeComplemento.isEmpty(), m.tipoVazio, E::Aviso, 1, a, "CMBCOMPLEMENTO", a},
                {x.cce.isEmpty(), m.tipoSemCodigo, E::Aviso, 1, a, "CMBCOMPLEMENTO", a},
                {semTextoX && x.complemento.isEmpty(),
                 QStringLiteral("É OBRIGATORIO INFORMAR O COMPLEMENTO DO ") + x.nomeComplemento + m.complemento, E::Aviso, 1, a,
                 "TXTCOMPLEMENTO", a},
                {semDocumento(x.cnpj), m.cnpj, E::Simples, 1, a, "MSKCNPJ", a},
                {!servicos::VALIDAR_CNPJ(x.cnpj), m.cnpjInvalido, m.cnpjInvalido.isEmpty() ? E::Nenhum : E::Simples, 1, a,
                 "MSKCNPJ", a},
                {x.ie.isEmpty(), m.ie, E::Simples, 1, a, "TXTIE", a},
            }))
            return f;
    }

    if (FalhaRegistro f = daMembro(false)) return f;

    // The document checks of the database. A foreign entity carries none.
    if (pj || pf) {
        const QString doc = pj ? cnpj : cpf;
        const QString doc2 = pj ? texto(QStringLiteral("IE")) : texto(QStringLiteral("RG"));
        // The duplicate lookup: under the include always, on maintenance when
        // the name or a document changed.
        bool verificar = p.documentoProcurado && inclusao;
        if (p.documentoProcurado && !inclusao && pse == p.operacoes.reparar) {
            bool mudouDoc = doc != docGuardado || doc2 != docGuardado2;
            for (int i = 0; pj && i < extras.size(); ++i)
                if (!extras[i].igual && extras[i].ie != ieGuardada.value(i)) mudouDoc = true;
            const int kind = texto(QStringLiteral("IDcRS")).toInt();
            const bool mudouNome = (kind == 1 || kind == 3 || p.nomeConferidoEmTodoCadastro) &&
                                   servicos::CONFERIR_RAZAO_CRS(p.tipoRazao, nome(), qint32(crs)) == QLatin1String("SIM");
            verificar = mudouDoc || mudouNome;
        }
        // The duplicate check shows its own message. An include has no row of its own.
        if (verificar && !servicos::VERIFICAR_CNPJ_CPF_DUPLICADO(qint16(pse), inclusao ? 0 : crs, texto(QStringLiteral("IDtRS")),
                                                                 qint16(texto(QStringLiteral("IDcRS")).toInt()),
                                                                 e.cMun.toLongLong(),
                                                                 pj ? QStringLiteral("PESSOA JURIDICA") : QStringLiteral("PESSOA FISICA"),
                                                                 doc, doc2, e.uf))
            return {true, {}, E::Nenhum, pj ? 0 : -1, -1, pj ? QStringLiteral("MSKCNPJ") : QString(), -1, true};
        // The state's rule of a company's IEs, on every save the chain checks,
        // whether or not the lookup ran. "ISENTO" of an exempt firm passes; an
        // empty city code is not read as a number; an IE that may stay empty
        // passes empty.
        auto inscricao = [&p](const QString &ie, const EnderecoRegistro &b) {
            return ie == QLatin1String("ISENTO") || (!p.documentosObrigatorios && ie.isEmpty()) ||
                   servicos::VALIDAR_INSCRICAO_ESTADUAL(b.uf, ie, b.cMun.isEmpty() ? 0 : b.cMun.toLongLong());
        };
        if (pj && p.inscricaoPelaRegraDoEstado) {
            if (!ieTravada && !inscricao(doc2, e))
                return {true, tx.ieInvalida, tx.ieInvalida.isEmpty() ? E::Nenhum : E::Simples, 0, -1,
                        QStringLiteral("TXTIE"), -1, true};
            for (int i = 0; i < p.extras.size() && i < extras.size(); ++i)
                if (!extras[i].igual && !inscricao(extras[i].ie, extras[i]))
                    return {true, {}, E::Nenhum, 1, i + 1, QStringLiteral("TXTIE"), i + 1, true};
        }
    }
    for (const BlocoRegistro *b : p.blocosRegistro)
        if (FalhaRegistro f = b->consistir(*this, pse)) return f;
    return {};
}

// ---- Save ------------------------------------------------------------------

void RegistroEntidade::escrever(Conexao &c, const PerfilCadastro &p, qint32 pse,
                                const std::function<void(int, const char *)> &etapaDada, qint32 opcao) {
    const auto etapa = etapaDada ? etapaDada : [](int, const char *) {};
    const bool inclusao = p.operacoes.inclusao.contains(pse);
    // The session's date, or the computer's own at the moment of saving.
    const QVariant hoje = DATA_SISTEMA_SQL.isEmpty() || p.datasDoRelogio ? QVariant(QDate::currentDate())
                                                                         : QVariant(DATA_SISTEMA_SQL);
    // The main row: what the record holds, the main address and the flags of the extras.
    QMap<QString, QVariant> linha;
    // What the save itself stamps (status kept by a repair, date of update): written, never compared.
    QSet<QString> carimbos;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        if (inclusao || (definida(it.key()) && !soNaInclusao(it.key()) && !m_soInclusao.contains(it.key()) &&
                         !p.colunasSoNaInclusao.contains(it.key())))
            linha.insert(it.key(), it.value());
    linha.remove(QStringLiteral("CRS"));
    // A record of known class keeps only its class's documents (a foreign
    // entity carries none; a member whose every class keeps the company's
    // documents keeps those).
    if (!texto(QStringLiteral("CLASSE")).isEmpty()) {
        for (const char *c : {"CNPJ", "IE"})
            if (!empresa() && !(p.documentosDeEmpresaSalvoPessoa && !pessoa()) && !p.documentosDaEmpresaEmTodaClasse &&
                linha.contains(QLatin1String(c)))
                linha.insert(QLatin1String(c), QVariant());
        for (const char *c : {"CPF", "RG"})
            if (!pessoa() && linha.contains(QLatin1String(c))) linha.insert(QLatin1String(c), QVariant());
    }
    // What was neither loaded nor set is not written: an update erases nothing it did not read.
    const bool inteiro = inclusao || carregado;
    if (inteiro) {
        if (p.enderecos == ModeloEndereco::TextoLivreComPais) linha.insert(QStringLiteral("cPAIS"), numeroOuNulo(principal.cPais));
        else linha.insert(QStringLiteral("IDcep"), numeroOuNulo(principal.idCep));
        linha.insert(QStringLiteral("NUMERO"), textoOuNulo(principal.numero));
        linha.insert(QStringLiteral("COMPLEMENTO"), textoOuNulo(principal.complemento));
        linha.insert(QStringLiteral("CCE"), numeroOuNulo(principal.cce));
    }
    for (int i = 0; inteiro && i < p.extras.size(); ++i)
        linha.insert(p.extras[i].colunaFlag, extra(i).igual ? QStringLiteral("S") : QStringLiteral("N"));
    // Status: a new record gets the new status; a repair keeps a deactivated or deleted one.
    if (!p.status.gravado) {
        // No status kept: a new row has none, an update leaves whatever
        // another program stored, or empties it where the member says so.
        if (inclusao) linha.insert(QStringLiteral("SPS"), QVariant());
        else if (p.status.nuloNaAlteracao && crs) {
            linha.insert(QStringLiteral("SPS"), QVariant());
            carimbos << QStringLiteral("SPS");
        }
    } else if (inclusao) {
        linha.insert(QStringLiteral("SPS"), p.status.aoGravar ? p.status.aoGravar : p.status.novo);
    } else if (pse == p.operacoes.reparar && crs && p.status.aoGravar) {
        linha.insert(QStringLiteral("SPS"), p.status.aoGravar);
        carimbos << QStringLiteral("SPS");
    } else if (pse == p.operacoes.reparar && crs && !p.status.reparoMantem) {
        // The read of the stored status is the status rule's own routine
        // where the member's table names it; the row's writer follows.
        const QString regra = QStringLiteral("ATUALIZAR_STATUS_KORVANDE");
        const bool regraPropria = p.rotinas.contains(regra);
        if (regraPropria) {
            const QByteArray nome = p.nomeRecordado(regra).toUtf8();
            etapa(p.numero(regra), nome.constData());
        }
        const qint64 s = c.escalar(QStringLiteral("SELECT SPS FROM %1 WHERE CRS = ?").arg(p.tabela), {crs}).toLongLong();
        if (regraPropria) {
            const QByteArray nome = p.nomeRecordado(QStringLiteral("GRAVAR")).toUtf8();
            etapa(p.numero(QStringLiteral("GRAVAR")), nome.constData());
        }
        linha.insert(QStringLiteral("SPS"), p.status.mantidos.contains(qint32(s)) ? s : qint64(p.status.novo));
        carimbos << QStringLiteral("SPS");
    }
    if (inclusao ? p.textos.dataAtualizadaNaInclusao : p.textos.dataAtualizadaNaAlteracao) {
        linha.insert(QStringLiteral("DT_ATUA"), hoje);
        carimbos << QStringLiteral("DT_ATUA");
    }
    // A member whose update keeps what an empty field would erase.
    if (!inclusao && p.alteracaoSoPreenchidos) {
        const QStringList outraClasse = empresa()  ? QStringList{QStringLiteral("CPF"), QStringLiteral("RG")}
                                        : pessoa() ? QStringList{QStringLiteral("CNPJ"), QStringLiteral("IE")}
                                                   : QStringList();
        for (auto it = linha.begin(); it != linha.end();) {
            const bool vazio = it.value().isNull() || textoValor(it.value()).isEmpty();
            if (vazio && !p.sempreNaAlteracao.contains(it.key()) && !outraClasse.contains(it.key())) it = linha.erase(it);
            else ++it;
        }
    }
    for (const QString &k : p.mantidosSeVazios) {
        const QVariant v = linha.value(k);
        if (!inclusao && linha.contains(k) && (v.isNull() || textoValor(v).isEmpty())) linha.remove(k);
    }
    // A member whose rows have no class writes none.
    const QVariant classe = colunas.value(QStringLiteral("CLASSE"));
    if (!p.classeGravada) linha.remove(QStringLiteral("CLASSE"));
    QStringList nomes, marcas;
    QVariantList valores;
    if (inclusao) {
        for (auto it = p.valoresDaInclusao.cbegin(); it != p.valoresDaInclusao.cend(); ++it)
            if (linha.value(it.key()).isNull()) linha.insert(it.key(), it.value());
        if (p.textos.cmzNuloNaInclusao) linha.remove(QStringLiteral("CMZ"));
        else if (linha.value(QStringLiteral("CMZ")).isNull()) linha.insert(QStringLiteral("CMZ"), 0);
        if (p.textos.dataUltimoContatoNaInclusao) linha.insert(QStringLiteral("DT_UCTO"), hoje);
        linha.insert(QStringLiteral("DT_EM"), p.textos.dataCadastroNaInclusao ? hoje : QVariant());
        linha.insert(QStringLiteral("HR_EM"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        linha.insert(QStringLiteral("CUS"), qint64(USUARIO_ATUAL));
        linha.insert(QStringLiteral("SIT_REG"), QStringLiteral("E"));
        for (auto it = linha.cbegin(); it != linha.cend(); ++it) {
            nomes << it.key();
            marcas << QStringLiteral("?");
            valores << it.value();
        }
        c.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(p.tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                   valores);
        crs = c.ultimoId();
        // A head office points to itself.
        if (texto(QStringLiteral("IDcRS")).toInt() == 3) linha.insert(QStringLiteral("CMZ"), crs);
        if (texto(QStringLiteral("IDcRS")).toInt() == 3)
            c.executar(QStringLiteral("UPDATE %1 SET CMZ = ? WHERE CRS = ?").arg(p.tabela), {crs, crs});
        colunas = linha;
        colunas.insert(QStringLiteral("CRS"), crs);
        // A later alteration of this record compares with what the include wrote.
        lidos.clear();
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) lidos.insert(it.key(), it.value());
        if (!p.classeGravada && !classe.isNull()) colunas.insert(QStringLiteral("CLASSE"), classe);
    } else {
        // Only what the user changed since the record was loaded, and only
        // while no other station changed the same columns meanwhile.
        QMap<QString, QVariant> novos, estampas;
        for (auto it = linha.cbegin(); it != linha.cend(); ++it)
            (carimbos.contains(it.key()) ? estampas : novos).insert(it.key(), it.value());
        // A stored text its box could not show as it stands (past the box's
        // length, past or outside its mask) is shown cut or reshaped: while
        // the user leaves the box as shown, the stored text stays whole.
        auto achar = [](const QHash<QString, QVariant> &m, const QString &coluna, QVariant *v) {
            for (auto it = m.cbegin(); it != m.cend(); ++it)
                if (it.key().compare(coluna, Qt::CaseInsensitive) == 0) {
                    *v = it.value();
                    return true;
                }
            return false;
        };
        for (auto it = novos.begin(); it != novos.end();) {
            QVariant lido, mostrado;
            const bool textoGuardado = achar(lidos, it.key(), &lido) && !lido.isNull() &&
                                       lido.metaType().id() == QMetaType::QString && !lido.toString().isEmpty();
            if (textoGuardado && achar(mostrados, it.key(), &mostrado) && !mesmoValor(lido, mostrado) &&
                mesmoValor(mostrado, it.value()))
                it = novos.erase(it);
            else
                ++it;
        }
        LinhaCarregada carregada(p.tabela, {QStringLiteral("CRS")}, {crs}, lidos);
        carregada.mostrados = mostrados;
        // A record another station deleted since it was loaded is no record
        // to write into: the save is refused as for a row gone.
        if (lidos.contains(QStringLiteral("SIT_REG"))) carregada.conferidas << QStringLiteral("SIT_REG");
        const QStringList escritas = gravarAlteracao(c, carregada, novos, estampas);
        for (auto it = linha.cbegin(); it != linha.cend(); ++it) colunas.insert(it.key(), it.value());
        for (const QString &k : escritas) {
            lidos.insert(k, linha.value(k));
            mostrados.remove(k);
        }
    }
    for (const BlocoRegistro *b : p.blocosRegistro) b->gravar(c, *this, inclusao, etapa);
    auto gravarParticipante = [&] {
        // The fiscal participant of the option chosen. Where that option saves
        // an alteration, the row is inserted only for a record that has none:
        // the participant's key is the record's, and a second one would fail.
        const bool participante =
            p.operacoes.participante.contains(opcao ? opcao : pse) &&
            (inclusao || !c.escalar(QStringLiteral("SELECT CRS FROM SIS_RS_PARTICIPANTE WHERE IDtRS = ? AND CRS = ?"),
                                    {numeroOuNulo(texto(QStringLiteral("IDtRS"))), crs})
                               .isValid());
        if (participante) {
            const QByteArray nomePart = p.nomeRecordado(QStringLiteral("GRAVAR_PARTICIPANTE")).toUtf8();
            etapa(p.numero(QStringLiteral("GRAVAR_PARTICIPANTE")), nomePart.constData());
            const bool pf = pessoa(), pj = empresa() || (p.documentosDeEmpresaSalvoPessoa && !pf);
            if (p.operacoes.participanteSoChave) {
                c.executar(QStringLiteral("INSERT INTO SIS_RS_PARTICIPANTE (IDtRS, CRS, SIT_REG) VALUES (?, ?, 'E')"),
                           {numeroOuNulo(texto(QStringLiteral("IDtRS"))), crs});
            } else {
                // The participant's texts are kept to its columns (those of the
                // fiscal participant record): a longer street line or
                // neighbourhood of the postal chain is cut, not refused.
                auto cortado = [](const QString &t, int largura) { return textoOuNulo(t.left(largura)); };
                c.executar(QStringLiteral("INSERT INTO SIS_RS_PARTICIPANTE (IDtRS, CRS, NOME, COD_PAIS, CNPJ, CPF, IE, COD_MUN, "
                                          "SUFRAMA, `END`, NUM, COMPL, BAIRRO, UF, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, "
                                          "?, ?, ?, ?, 'E')"),
                           {numeroOuNulo(texto(QStringLiteral("IDtRS"))), crs, cortado(nome(), 60), numeroOuNulo(principal.cPais),
                            pj ? valor(QStringLiteral("CNPJ")) : QVariant(), pf ? valor(QStringLiteral("CPF")) : QVariant(),
                            pj ? textoOuNulo(texto(QStringLiteral("IE"))) : QVariant(), numeroOuNulo(principal.cMun),
                            cortado(principal.endereco, 120), textoOuNulo(principal.numero), cortado(principal.complemento, 60),
                            cortado(principal.bairro, 60),
                            // A foreign address has no state: its participant row carries "EX".
                            !p.operacoes.participanteComUF ? QVariant()
                            : p.enderecoLivre()             ? QVariant(QStringLiteral("EX"))
                                                            : textoOuNulo(principal.uf)});
            }
        }
    };
    if (!p.operacoes.participanteAposExtras) gravarParticipante();
    // The extra addresses that are not the main one: a company's, or any
    // record's where the member writes them whatever the class.
    for (int i = 0; i < p.extras.size(); ++i) {
        const EnderecoRegistro &e = extra(i);
        if (!inteiro || (!empresa() && !p.extrasEmTodaClasse) || e.igual) continue;
        const QByteArray rotina = p.extras[i].rotina.toUtf8();
        etapa(p.extras[i].codigoRotina, rotina.constData());
        const QString &tabela = p.extras[i].tabela;
        const bool existe =
            !inclusao && c.escalar(QStringLiteral("SELECT CRS FROM %1 WHERE CRS = ?").arg(tabela), {crs}).isValid();
        const QVariantList v{numeroOuNulo(e.idCep), textoOuNulo(e.numero), textoOuNulo(e.complemento), numeroOuNulo(e.cce), e.cnpj, textoOuNulo(e.ie), crs};
        const QMap<QString, QVariant> novos{{QStringLiteral("IDcep"), v[0]}, {QStringLiteral("NUMERO"), v[1]},
                                            {QStringLiteral("COMPLEMENTO"), v[2]}, {QStringLiteral("CCE"), v[3]},
                                            {QStringLiteral("CNPJ"), v[4]}, {QStringLiteral("IE"), v[5]}};
        if (!existe)
            c.executar(QStringLiteral("INSERT INTO %1 (IDcep, NUMERO, COMPLEMENTO, CCE, CNPJ, IE, CRS) VALUES (?, ?, ?, ?, ?, "
                                      "?, ?)").arg(tabela), v);
        else {
            LinhaCarregada lida(tabela, {QStringLiteral("CRS")}, {crs}, extrasLidos.value(i));
            // The screen showed no row of this address and another station
            // has written one since: an address given here refuses the save
            // instead of replacing the other one's (the same address stands).
            if (lida.vazia()) lida.comoLinhaVazia(novos);
            gravarAlteracao(c, lida, novos);
        }
        while (extrasLidos.size() <= i) extrasLidos.append(QHash<QString, QVariant>());
        for (auto it = novos.cbegin(); it != novos.cend(); ++it) extrasLidos[i].insert(it.key(), it.value());
    }
    if (p.operacoes.participanteAposExtras) gravarParticipante();
}

QString RegistroEntidade::gravar(const PerfilCadastro &p, qint32 pse) {
    Conexao &c = banco(kBanco);
    RegistroEntidade copia;
    try {
        // The document the check let pass is searched again under its lock,
        // inside the transaction; a run again after a deadlock starts from
        // the record as it was given.
        GuardaDocumento guarda(c);
        const QString duplicado = emTransacao(c, [&] {
            const QString d = guarda.conferir();
            if (!d.isEmpty()) return d;
            copia = *this;
            copia.escrever(c, p, pse);
            return QString();
        });
        if (!duplicado.isEmpty()) return duplicado;
    } catch (const AlteracaoRecusada &) {
        return MENSAGEM_REGISTRO_ALTERADO;
    }
    *this = copia;
    return {};
}

}  // namespace korv
